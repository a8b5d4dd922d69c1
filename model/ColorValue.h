#pragma once

#include <QString>
#include <QtGlobal>

// A colour as one number: red in the low byte, then green, then blue.
using ColorValue = qint32;

constexpr ColorValue colorValue(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}
constexpr int redOf(ColorValue colour)
{
    return colour & 0xFF;
}
constexpr int greenOf(ColorValue colour)
{
    return (colour >> 8) & 0xFF;
}
constexpr int blueOf(ColorValue colour)
{
    return (colour >> 16) & 0xFF;
}

// A page's background colour a browser reads: #RRGGBB, #RGB or a colour's name. A browser drops
// any other, and the page shows white.
bool isPageColour(const QString &text);
