#pragma once

#include <QImage>
#include <QWidget>

class ColourWindow;
class PacedDescription;
class ScreenPicture;

// The screen pick: a borderless window over the whole screen showing a still image of it,
// under a crosshair. Each pointer move writes the colour under the pointer into the colour
// window; a button press takes it and ends the pick. It takes no focus and has no task bar entry.
// Deletes itself on close.
class ScreenPickCover : public QWidget
{
    Q_OBJECT
public:
    ScreenPickCover(const QImage &screenImage, ColourWindow &colourWindow);

    // Covers the primary screen (without a window manager full-screen alone would not), behind
    // the colour window.
    void showOverScreen();
    // pixel: a pixel of the screen image.
    void pickAt(const QPoint &pixel);

    ScreenPicture *screenPicture;

public slots:
    void showColourAt(const QPoint &pixel);
    void takeColourAt(const QPoint &pixel);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void bringColourWindowForward();

    ColourWindow &m_colourWindow;
    PacedDescription *m_colourTold;
};
