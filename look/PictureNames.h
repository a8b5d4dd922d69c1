#pragma once

#include "look/Look.h"

#include <QStringList>

// A picture name for each label, in menu order: ASCII letters, digits and dashes made from the
// label, lower case, and unique in the menu: no two buttons share any of their eight files.
QStringList pictureBaseNames(const QStringList &labels);
// "home.png", "home-over@2x.png".
QString pictureFileName(const QString &baseName, ButtonState state, int ratio);
