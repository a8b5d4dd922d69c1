#pragma once

#include "look/Look.h"
#include "look/LookToml.h"
#include "model/MenuDescription.h"

#include <QList>
#include <QString>
#include <QStringList>

// What one button's pictures are drawn from.
struct PictureButton {
    Look look;
    QString label;
};

// The buttons of a menu whose pictures Zelkor draws: every button when the menu has a [look],
// else those with a look of their own; the others keep the pictures they name.
struct MenuLooks {
    QList<int> buttons; // their positions in the menu
    QList<PictureButton> pictures;
    QList<LookProblem> problems;
};
MenuLooks menuLooks(const MenuDescription &menu);

// The folder the pictures go into, inside the pages' folder, and the fields' names for them.
inline constexpr char PictureFolderName[] = "buttons";

// A look table's text, "[look]", "[button.look]" or "[button.sub.look]" and its keys, as the table
// alone.
toml::table lookTableOf(const QString &text);

// The fingerprint each drawn button's pictures would have now, in the order of menuLooks.
QStringList currentFingerprints(const MenuLooks &looks, const QString &iconFolder);
// The drawn buttons whose pictures are missing from the pages' folder or were drawn from
// something else: the ones `generate` and the live test draw first.
QList<int> outOfDateButtons(const MenuDescription &menu, const QString &pagesFolder, const QString &iconFolder);
