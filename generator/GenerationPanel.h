#pragma once

class ClickablePicture;
class QWidget;

// The pictures on the main window that write the pages and run the live test.
struct GenerationPanel {
    explicit GenerationPanel(QWidget *window);

    ClickablePicture *Btn_WriteCode;
    ClickablePicture *Btn_WriteCode2; // the hover twin, hidden at first
    ClickablePicture *Img_Clipboard;  // the live test
};
