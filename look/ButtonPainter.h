#pragma once

#include "look/Look.h"

#include <QByteArray>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

#include <array>

// An icon's file, read once for all of a button's pictures.
struct LookIcon {
    QByteArray bytes;
    bool svg = false;

    bool isNull() const { return bytes.isEmpty(); }
};
LookIcon readLookIcon(const QString &path);

// One button's pictures: what every state shares is laid out once, each picture drawn on demand
// (on one thread: the shadow's mask is kept from the first picture at its ratio).
class ButtonDrawing
{
public:
    ButtonDrawing(const Look &look, const QString &label, QSize size, LookIcon icon = {});

    // ARGB32, premultiplied, of size() x ratio, with that device pixel ratio.
    QImage picture(ButtonState state, int ratio) const;
    QSize size() const { return m_size; }

private:
    void paintShadow(QImage &image, const StateLook &drawn, int ratio) const;
    const QImage &shadowMask(int ratio) const;
    void paintShape(QPainter &painter, const StateLook &drawn) const;
    void paintContent(QPainter &painter, const StateLook &drawn, int ratio) const;
    void paintIcon(QPainter &painter, const QRectF &rect, LookColour tint, int ratio) const;

    Look m_look;
    QString m_label;
    QSize m_size;
    LookIcon m_icon;
    QRectF m_shape;
    QPainterPath m_outline;
    QRectF m_ink;
    mutable std::array<QImage, 2> m_shadowMasks;
};
