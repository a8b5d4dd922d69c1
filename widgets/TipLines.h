#pragma once

#include <QString>

#include <functional>

class QWidget;

// A control's tip shows its tooltip with lines of its own below it, each read when the tip
// shows (an empty one adds nothing); toolTip() stays the control's own text.
void addTipLine(QWidget *control, std::function<QString()> line);
// What the control's tip shows.
QString shownTip(const QWidget *control);
