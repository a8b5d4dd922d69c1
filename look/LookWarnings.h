#pragma once

#include "look/MenuLooks.h"

#include <QList>
#include <QString>

// What would show badly in a menu's drawn pictures, a finding per button and fault: a label wider
// than a fixed size, text and fill below 4.5:1 in a state (WCAG 1.4.3, over the page's colour
// where the fill lets it through), the look's first font not installed.
struct LookWarning {
    int button; // its position in the menu
    QString message; // the fault, without the button
};
QList<LookWarning> lookWarnings(const MenuDescription &menu);
