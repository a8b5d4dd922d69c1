#include "colour/ScreenPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

ScreenPicture::ScreenPicture(const QImage &screenImage, QWidget *parent)
    : QWidget(parent), m_image(screenImage)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint ScreenPicture::pixelAt(const QPointF &position) const
{
    // The grab is in device pixels, the pointer in logical ones.
    const QPointF pixel = position * m_image.devicePixelRatio();
    return QPoint(qFloor(pixel.x()), qFloor(pixel.y()));
}

void ScreenPicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    // Drawn straight from the image: a pixmap copy would hold the screen twice.
    painter.drawImage(QPointF(0, 0), m_image);
}

void ScreenPicture::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(pixelAt(event->position()));
}

void ScreenPicture::mousePressEvent(QMouseEvent *event)
{
    emit pressed(pixelAt(event->position()));
}
