#pragma once

#include <QPixmap>
#include <QString>

// What the screenshot tools share: waiting for the window system, and saving a picture.
namespace WindowShots {
// Lets the window system show and paint what was just opened.
void settle(int milliseconds = 400);
// Saves picture as FOLDER/NAME.png; says on stderr, in the tool's name, when it can't.
bool save(const QPixmap &picture, const QString &folder, const QString &name);
} // namespace WindowShots
