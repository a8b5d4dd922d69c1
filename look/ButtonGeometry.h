#pragma once

#include "look/Look.h"
#include "look/ShapeMargins.h"

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

// Where a button's parts lie, in pixels at 1x; the 2x picture is the same geometry doubled.
QFont lookFont(const Look &look);
// Left and right tabs turn their text a quarter.
bool textTurned(const Look &look);
// The label as outlines, shaped (right-to-left runs in their order), its baseline at 0.
QPainterPath labelOutline(const Look &look, const QString &label);

// The largest side of a picture at 1x, as of a fixed size.
inline constexpr int MaxPictureSide = 4000;
// The picture's size at 1x: the look's fixed size, else the text's with padding (at least the
// minimum width), the icon, the border and the margins; at most MaxPictureSide each way.
QSize pictureSize(const Look &look, const QString &label);
// Every button's size, the widest label deciding for the buttons whose look asks for the same width.
QList<QSize> menuPictureSizes(const QList<Look> &looks, const QStringList &labels);

// The shape's rectangle in a picture of that size, in the normal state.
QRectF shapeRect(const Look &look, QSize picture);
// The shape's outline: rounded corners, a pill's ends, a tab's straight side; inset moves it inwards,
// the corners' radii with it (the middle of a border).
QPainterPath shapePath(const Look &look, const QRectF &rect, double inset = 0);
// The width the label needs inside the shape, along its text: for the fit check of fixed sizes.
double labelRoom(const Look &look, const QString &label);
