#include "colour/ScreenGrab.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

QImage grabScreenImage()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The pixmap's own pixels become the image's; the pixmap goes when this returns.
    return screen->grabWindow(0).toImage();
}
