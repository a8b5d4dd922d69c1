#pragma once

class QPushButton;
class QWidget;

// The main window's toggle that chooses the modern pages. It stands in the frames row, in the
// column of the browse buttons, and takes the focus after tabAfter.
QPushButton *createModernPagesToggle(QWidget *window, QWidget *tabAfter, bool pressed);
