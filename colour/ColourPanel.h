#pragma once

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The background colour's controls on the main window.
struct ColourPanel {
    explicit ColourPanel(QWidget *window);

    QFrame *swatch;
    QLabel *caption; // on the swatch
    QPushButton *colourWindowButton;
};
