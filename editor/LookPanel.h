#pragma once

class QPushButton;
class QWidget;

// The main window's way to the Look window: a button at the foot of the picture preview's frame,
// right-aligned.
struct LookPanel {
    explicit LookPanel(QWidget *window);

    QPushButton *lookWindowButton;
};
