/*
 * Keeps one colour and paints it as a black-edged rounded rectangle; setColour stores the fill and
 * asks for a repaint, and colour reads that same fill back.
 */
#include "colour/ColourSwatch.h"

#include "desktop/QColorValue.h"

#include <QPainter>

// Until a colour is chosen the swatch shows the desktop's button face.
ColourSwatch::ColourSwatch(QWidget *parent) : QWidget(parent), m_fill(palette().color(QPalette::Button)) {}

ColorValue ColourSwatch::colour() const
{
    return colorValueOf(m_fill);
}

void ColourSwatch::setColour(ColorValue colour)
{
    m_fill = qColorOf(colour);
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(m_fill);
    const qreal corner = qMin(width(), height()) / 4.0;
    // The inset of half a pixel keeps the one-pixel outline inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
}
