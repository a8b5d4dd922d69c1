#pragma once

#include <QString>

#include <optional>

// A colour of a look: red, green, blue and alpha, 0 to 255 each. Written "#RRGGBB", or "#RRGGBBAA"
// where it is not opaque. QtCore only, so the command line reads looks without QtGui.
struct LookColour {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    quint8 alpha = 255;

    friend bool operator==(const LookColour &, const LookColour &) = default;
};

std::optional<LookColour> parseLookColour(const QString &text);
QString lookColourText(LookColour colour);

// Part of the way from one colour to another, 0 to 1; alpha is kept.
LookColour mixedColour(LookColour colour, LookColour towards, double part);
LookColour lighterColour(LookColour colour);
LookColour darkerColour(LookColour colour);
// A colour with alpha laid over an opaque ground, as the eye sees it.
LookColour overGround(LookColour colour, LookColour ground);

// WCAG 2 relative luminance and contrast ratio (1 to 21), of opaque colours.
double relativeLuminance(LookColour colour);
double contrastRatio(LookColour first, LookColour second);
