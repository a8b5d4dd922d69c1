/*
 * Writes a colour as six upper-case hex digits and reads such digits back. Both readers cut their
 * text into three pairs: one builds each pair from two hexDigitValue calls, the other converts a
 * pair only when it is junk-free.
 */
#include "colour/ColourText.h"

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

int hexPairValue(QStringView pair)
{
    if (pair.isEmpty())
        return 0;
    // Tested before the conversion because toInt also takes a sign: "+5" would read 5 rather than
    // 0.
    for (QChar c : pair) {
        if (!isHexDigit(c))
            return 0;
    }
    return pair.toInt(nullptr, 16);
}

int digitPairValue(QStringView digits, int pair)
{
    return hexDigitValue(digits.mid(2 * pair, 1)) * 16 + hexDigitValue(digits.mid(2 * pair + 1, 1));
}

} // namespace

QString hexDigitsOf(ColorValue colour)
{
    static constexpr char16_t hex[] = u"0123456789ABCDEF";
    QString digits;
    digits.reserve(6);
    for (int channel : {redOf(colour), greenOf(colour), blueOf(colour)}) {
        digits += QChar(hex[channel >> 4]);
        digits += QChar(hex[channel & 0xF]);
    }
    return digits;
}

ColorValue colourOfHexDigits(QStringView digits)
{
    return colorValue(digitPairValue(digits, 0), digitPairValue(digits, 1), digitPairValue(digits, 2));
}

int hexDigitValue(QStringView character)
{
    static constexpr char16_t upper[] = u"ABCDEF";
    static constexpr char16_t lower[] = u"abcdef";
    for (int i = 0; i < 6; ++i) {
        if (character == QStringView(&upper[i], 1) || character == QStringView(&lower[i], 1))
            return 10 + i;
    }
    // A comparison of texts, not a test for one digit: the first character decides.
    if (character >= u"0" && character <= u"9")
        return character.toInt();
    return 0;
}

ColorValue colourOfHexPairs(QStringView text)
{
    // A shorter text is used whole and its pairs may overlap: "FFF" gives "FF", "F" and "FF", so
    // 255, 15 and 255.
    const QStringView tail = text.right(6);
    return colorValue(hexPairValue(tail.left(2)), hexPairValue(tail.mid(2, 2)), hexPairValue(tail.right(2)));
}
