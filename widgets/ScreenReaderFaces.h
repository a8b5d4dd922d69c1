#pragma once

#include <QString>

#include <functional>

class ClickablePicture;
class QLabel;
class QWidget;

// What screen readers are told of the windows' controls beyond Qt's own faces. A window's tree
// holds only what the user sees: a hidden control, one wholly covered by a shown control above it,
// and one that a control above it repeats (the same role and name over it: a hover twin, a
// caption's shadow) are left out.
namespace ScreenReaderFaces {
// A picture that acts on a click: a push button named by what it does, its tip (the keys with
// it) as description, and a press action that clicks it.
void pictureButton(ClickablePicture *picture, const QString &name);
// The caption names the field, whose buddy it becomes.
void nameByCaption(QWidget *field, QLabel *caption);
// A control read as a name and a value, the value as it is when asked.
void nameWithValue(QWidget *control, const QString &name, std::function<QString()> value);
} // namespace ScreenReaderFaces
