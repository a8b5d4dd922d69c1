#pragma once

#include "model/MenuDescription.h"
#include "pages/PageText.h"

#include <QList>

// A top button's submenu on the classic page, by button numbers (1 to N): its sub-buttons are
// first to last, the run right after the parent.
struct ClassicSubmenu {
    int parent = 0;
    int first = 0;
    int last = 0;

    bool operator==(const ClassicSubmenu &) const = default;
};

// The menu's submenus in menu order; none for a menu without sub-buttons, whose page stays as it
// always was.
QList<ClassicSubmenu> classicSubmenus(const MenuDescription &menu);

// The head's style sheet: fly-outs beside or below their parent without frames, a list in the
// flow of the menu frame with frames; every submenu shows while <html> has OpenSubmenusClass
// (pages/SubmenuSwitch.h).
void appendSubmenuStyle(PageText &page, const MenuDescription &menu);

// The script after the buttons that opens and closes the submenus.
void appendSubmenuScript(PageText &page, const MenuDescription &menu, const QList<ClassicSubmenu> &submenus);
