#pragma once

class QPushButton;
class QWidget;

// The main window's control that opens the page's own settings.
struct PagePanel {
    explicit PagePanel(QWidget *window);

    // Beside the placement box, in the column of the browse buttons.
    QPushButton *pageSettingsButton;
};
