#pragma once

#include "look/Look.h"
#include "model/MenuDescription.h"

#include <QImage>
#include <QList>
#include <QString>

// What the Look window edits: the menu's [look], or one button's [button.look] over it.
struct LookTarget {
    int button = -1;
    bool ownLook = false; // the button's own keys, rather than the whole menu's
};

// The look the target's controls show: the menu's, or the button's with its own keys.
Look targetLook(const MenuDescription &menu, LookTarget target);
// Writes look as the target's table: the menu's keys that differ from the defaults, or the
// button's that differ from the menu's (none left: the button follows the menu again); keys of
// the table that no look knows stay.
void storeTargetLook(MenuDescription &menu, LookTarget target, const Look &look);

// The button's eight pictures as they will be written: its four states at 1x, then at 2x. Its
// size counts the labels a same width follows. Icons are named from iconFolder.
QList<QImage> buttonPictures(const MenuDescription &menu, int button, const QString &iconFolder);
