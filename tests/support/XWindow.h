#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

class QWidget;

// What the X server holds about a window, asked directly rather than through Qt.
namespace XWindow {
// The 32-bit values of a property of the window, whatever its type; empty when it is not set.
QList<quint32> values(const QWidget *window, const char *property);
// The names of the atoms that a property of the window lists.
QStringList atomNames(const QWidget *window, const char *property);
// Mapped, with every window around it mapped too.
bool isViewable(const QWidget *window);
// The window's own place on the screen and size, without the window manager's frame.
QRect geometry(const QWidget *window);
// Asks the window manager to minimise the window, as its minimise box does (ICCCM WM_CHANGE_STATE).
void askToMinimise(const QWidget *window);
} // namespace XWindow

// The pointer, driven through the X server as a mouse is (xdotool), so that the window manager
// sees it too.
namespace XPointer {
bool moveTo(QPoint position);
// Moves there, then presses and releases the left button.
bool clickAt(QPoint position);
} // namespace XPointer
