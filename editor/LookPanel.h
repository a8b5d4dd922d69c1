#pragma once

class QPushButton;
class QWidget;

// The main window's way to the Look window: a button below the size lock, in the column of the
// browse buttons.
struct LookPanel {
    explicit LookPanel(QWidget *window);

    QPushButton *lookWindowButton;
};
