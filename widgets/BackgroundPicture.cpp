#include "widgets/BackgroundPicture.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {
// Rows laid out at a time: a strip of the widest piece stays a few dozen KiB.
constexpr int StripRows = 16;
} // namespace

BackgroundPicture::BackgroundPicture(QWidget *parent, PictureRuns picture, qreal devicePixelRatio)
    : QWidget(parent), m_picture(std::move(picture)), m_devicePixelRatio(devicePixelRatio)
{
    // The window's picture, not a control: moves over it are moves over the window.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent, m_picture.opaque());
}

void BackgroundPicture::paintEvent(QPaintEvent *event)
{
    // Piece by piece, each strip drawn exactly where it lies: the opaque controls above leave the
    // picture a patchwork, and one draw through a patchwork goes through Qt's span blender, which
    // starts a pool of threads for a picture this size. A strip alone is a plain copy of pixels.
    QPainter painter(this);
    for (const QRect &piece : event->region()) {
        const QRect pixels =
            QRectF(QPointF(piece.topLeft()) * m_devicePixelRatio, QSizeF(piece.size()) * m_devicePixelRatio)
                .toAlignedRect();
        for (int top = pixels.top(); top <= pixels.bottom(); top += StripRows) {
            QImage strip = m_picture.pixels(
                QRect(pixels.left(), top, pixels.width(), std::min(StripRows, pixels.bottom() + 1 - top)));
            strip.setDevicePixelRatio(m_devicePixelRatio);
            painter.drawImage(QPointF(pixels.left(), top) / m_devicePixelRatio, strip);
        }
    }
}
