#pragma once

#include <QSize>

class QWidget;

// Gives a top-level window a fixed single border at that size: no minimise or maximise box, no
// resizing, as far as the window manager follows the hints. One that minimises the window anyway
// (openbox offers minimise to every ordinary window) sees it come straight back.
void giveFixedSingleBorder(QWidget *window, QSize size);
