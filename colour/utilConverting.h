#pragma once

#include "model/ColorValue.h"

#include <QString>

// The three forms a colour takes: its value, its hex digits (RRGGBB) and a decimal triple
// ("64,128,255") that passes only between these conversions.
namespace utilConverting {
QString ColorToRGBText(ColorValue color, const QString &separator);
QString RGBTextToHex(const QString &text, const QString &separator);
QString ColorToHex(ColorValue color);
// A character that is no hex digit counts 0 on its own; the other digit of its pair counts.
QString HexToRGBText(const QString &digits, const QString &separator);
QString HexDigitText(const QString &character);
// Reads the last six characters as RRGGBB; a pair with any junk in it reads 0 as a whole.
ColorValue HexPairsToColor(const QString &text);
} // namespace utilConverting
