#pragma once

class ClickablePicture;
class QPushButton;
class QWidget;

// The controls on the main window that write the pages and run the live test, and the choice of
// the modern pages.
struct GenerationPanel {
    explicit GenerationPanel(QWidget *window);

    ClickablePicture *writePagesPicture;
    ClickablePicture *writePagesHoverPicture; // the hover twin, hidden at first
    ClickablePicture *liveTestPicture;
    // In the frames row, in the column of the browse buttons.
    QPushButton *modernPagesToggle;
    // Beside it: the modern page's buttons as text; only with the modern pages.
    QPushButton *textButtonsToggle;
};
