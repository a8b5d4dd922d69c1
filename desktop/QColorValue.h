#pragma once

#include "model/ColorValue.h"

#include <QColor>

// The model's colours as the windows paint them, and back.
inline QColor qColorOf(ColorValue colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}
inline ColorValue colorValueOf(const QColor &colour)
{
    return colorValue(colour.red(), colour.green(), colour.blue());
}
