#include "widgets/BackgroundPicture.h"

#include <QPaintEvent>
#include <QPainter>

BackgroundPicture::BackgroundPicture(QWidget *parent) : QLabel(parent)
{
    // The window's picture, not a control: moves over it are moves over the window.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BackgroundPicture::paintEvent(QPaintEvent *event)
{
    // Piece by piece: the opaque controls above leave the picture a patchwork to paint, and one
    // draw through a patchwork goes through Qt's span blender, which starts a pool of threads
    // for a picture this size. Each piece alone is a plain copy of pixels.
    QPainter painter(this);
    const QPixmap picture = pixmap();
    for (const QRect &piece : event->region()) {
        painter.setClipRect(piece);
        painter.drawPixmap(0, 0, picture);
    }
}
