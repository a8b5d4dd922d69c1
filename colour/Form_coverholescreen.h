#pragma once

#include <QImage>
#include <QWidget>

class Frmmain;
class ScreenPicture;

// The screen pick: a borderless window over the whole screen showing a still image of it,
// under a crosshair. Each pointer move writes the colour under the pointer into the colour
// window; a button press takes it and ends the pick. It takes no focus and has no task bar entry.
// Deletes itself on close.
class Form_coverholescreen : public QWidget
{
    Q_OBJECT
public:
    Form_coverholescreen(const QImage &screenImage, Frmmain &colourWindow);

    // Covers the primary screen (without a window manager full-screen alone would not), behind
    // the colour window.
    void showOverScreen();
    // pixel: a pixel of the screen image.
    void PickAt(const QPoint &pixel);

    ScreenPicture *Picture1;

public slots:
    void Picture1_MouseMove(const QPoint &pixel);
    void Picture1_MouseDown(const QPoint &pixel);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Activate();
    void Form_Unload();

    Frmmain &m_colourWindow;
};
