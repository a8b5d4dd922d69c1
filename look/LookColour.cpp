/*
 * Reads, writes, mixes and measures colours. Lighter, darker and overlaid colours all go through
 * mixedColour, which works channel by channel on the stored values, while the contrast functions
 * first turn those values into linear light. lookColourText writes a form that parseLookColour
 * reads back to the same colour.
 */
#include "look/LookColour.h"

#include <cmath>

namespace {
int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

// With part from 0 to 1 the result lies between both ends and fits a quint8. Channel 29 towards
// 255 by 0.14 gives 60.64, rounded to 61.
quint8 channelTowards(quint8 from, quint8 to, double part)
{
    return quint8(std::lround(from + (to - from) * part));
}

double linearChannel(quint8 channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

std::optional<LookColour> parseLookColour(const QString &text)
{
    // The length is tested first, so text[0] is not reached for an empty text.
    if ((text.size() != 7 && text.size() != 9) || text[0] != u'#')
        return std::nullopt;
    quint8 channels[4] = {0, 0, 0, 255};
    // Seven characters hold three pairs and leave alpha at 255; nine hold four.
    for (int i = 0; i < (text.size() - 1) / 2; ++i) {
        const int high = hexDigit(text[1 + 2 * i]);
        const int low = hexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = quint8(high * 16 + low);
    }
    return LookColour{channels[0], channels[1], channels[2], channels[3]};
}

QString lookColourText(LookColour colour)
{
    QString text = QStringLiteral("#%1%2%3")
                       .arg(colour.red, 2, 16, QLatin1Char('0'))
                       .arg(colour.green, 2, 16, QLatin1Char('0'))
                       .arg(colour.blue, 2, 16, QLatin1Char('0'));
    if (colour.alpha != 255)
        text += QStringLiteral("%1").arg(colour.alpha, 2, 16, QLatin1Char('0'));
    return text.toUpper();
}

LookColour mixedColour(LookColour colour, LookColour towards, double part)
{
    return {channelTowards(colour.red, towards.red, part), channelTowards(colour.green, towards.green, part),
            channelTowards(colour.blue, towards.blue, part), colour.alpha};
}

LookColour lighterColour(LookColour colour)
{
    return mixedColour(colour, {255, 255, 255, 255}, 0.14);
}

LookColour darkerColour(LookColour colour)
{
    return mixedColour(colour, {0, 0, 0, 255}, 0.16);
}

LookColour overGround(LookColour colour, LookColour ground)
{
    // Alpha is the weight of the upper colour: white at alpha 128 over black gives 128 in each
    // channel.
    LookColour seen = mixedColour(ground, colour, colour.alpha / 255.0);
    seen.alpha = 255;
    return seen;
}

double relativeLuminance(LookColour colour)
{
    return 0.2126 * linearChannel(colour.red) + 0.7152 * linearChannel(colour.green) +
           0.0722 * linearChannel(colour.blue);
}

double contrastRatio(LookColour first, LookColour second)
{
    // Adding 0.05 keeps the divisor above zero: white against black is 1.05 / 0.05 = 21.
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    return a > b ? a / b : b / a;
}
