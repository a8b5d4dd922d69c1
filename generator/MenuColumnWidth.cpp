/*
 * Derives a width as text from Img_Width in row 0 of the table, read strictly by numberInText and
 * widened by 25, so text that is no number gives "25".
 */
#include "generator/MenuColumnWidth.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

std::optional<double> numberInText(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^[ \t]*([+-]?[0-9]+(?:\.[0-9]+)?(?:[eE][+-]?[0-9]+)?)[ \t]*$)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString menuColumnWidth(const ButtonTable &table)
{
    // Browsers lay frames out in 32-bit pixel counts; past them digits would only lengthen the
    // line (1e308 has 309).
    const double width =
        std::clamp(numberInText(table.value(0, ButtonField::Img_Width)).value_or(0) + 25,
                   double(std::numeric_limits<qint32>::min()), double(std::numeric_limits<qint32>::max()));
    // 100 gives "125"; 100.5 fails this test and becomes "125.5".
    if (std::trunc(width) == width)
        return QString::number(width, 'f', 0);
    return QString::number(width, 'f', QLocale::FloatingPointShortest);
}
