/*
 * Converts colours between a ColorValue, hex digits and decimal triples, with no shared state.
 * ColorToHex goes by way of a triple: ColorToRGBText splits the value and RGBTextToHex joins the
 * digits, so both calls must be given the same separator. No conversion reports an error; text
 * that can't be read as a number counts as 0.
 */
#include "colour/utilConverting.h"

#include <QStringList>

#include <cmath>

namespace utilConverting {
namespace {

void appendTwoHexDigits(QString &digits, int value)
{
    static constexpr char16_t hex[] = u"0123456789ABCDEF";
    // A value beyond one byte is written at its full length: 300 adds the three characters 12C.
    if (value < 0 || value > 255) {
        digits += QString::number(value, 16).toUpper();
        return;
    }
    digits += QChar(hex[value >> 4]);
    digits += QChar(hex[value & 0xF]);
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

int hexPairValue(QStringView pair)
{
    if (pair.isEmpty())
        return 0;
    // Checked digit by digit because toInt alone would also accept a sign or spaces, as in "+5".
    for (QChar c : pair) {
        if (!isHexDigit(c))
            return 0;
    }
    return pair.toInt(nullptr, 16);
}

} // namespace

QString ColorToRGBText(ColorValue color, const QString &separator)
{
    // Kept in doubles: for 0 to &H00FFFFFF this gives the exact bytes.
    const double value = color;
    // Red is the lowest byte: &HFF8040 gives blue 255 and leaves 32832, which gives green 128 and
    // red 64.
    const double blue = std::trunc(value / 256 / 256);
    const double rest = value - blue * 65536;
    const double green = std::trunc(rest / 256);
    const double red = std::trunc(rest - green * 256);
    return QString::number(qint64(red)) + separator + QString::number(qint64(green)) + separator +
           QString::number(qint64(blue));
}

QString RGBTextToHex(const QString &text, const QString &separator)
{
    QString digits;
    digits.reserve(6);
    int channel = 0;
    for (QStringView part : QStringView(text).tokenize(separator)) {
        if (channel++ == 3)
            break;
        appendTwoHexDigits(digits, part.toInt());
    }
    // Missing channels become 00, so "64,128" gives 408000; a fourth part has already ended the
    // loop above.
    for (; channel < 3; ++channel)
        appendTwoHexDigits(digits, 0);
    return digits;
}

QString ColorToHex(ColorValue color)
{
    return RGBTextToHex(ColorToRGBText(color, QStringLiteral(",")), QStringLiteral(","));
}

QString HexToRGBText(const QString &digits, const QString &separator)
{
    QStringList channels;
    for (int pair = 0; pair < 3; ++pair) {
        // Past the end mid() gives an empty text, which counts as 0, so "4080" reads as 64, 128
        // and 0.
        const int high = HexDigitText(digits.mid(2 * pair, 1)).toInt();
        const int low = HexDigitText(digits.mid(2 * pair + 1, 1)).toInt();
        channels << QString::number(high * 16 + low);
    }
    return channels.join(separator);
}

QString HexDigitText(const QString &character)
{
    static const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                      QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")};
    for (int i = 0; i < 6; ++i) {
        if (character == letters[i] || character == letters[i].toLower())
            return QString::number(10 + i);
    }
    // A comparison of texts, not a test for one digit: the first character decides.
    if (character >= QStringLiteral("0") && character <= QStringLiteral("9"))
        return character;
    return QStringLiteral("0");
}

ColorValue HexPairsToColor(const QString &text)
{
    // Taking the tail drops a leading "#": "#4080FF" reads as 64, 128 and 255.
    const QStringView tail = QStringView(text).right(6);
    const int red = hexPairValue(tail.left(2));
    const int green = hexPairValue(tail.mid(2, 2));
    const int blue = hexPairValue(tail.right(2));
    return colorValue(red, green, blue);
}

} // namespace utilConverting
