#pragma once

class ClickablePicture;
class QWidget;

// The pictures on the main window that save and load schemes.
struct SchemePanel {
    explicit SchemePanel(QWidget *window);

    ClickablePicture *saveSchemePicture;
    ClickablePicture *openSchemePicture;
};
