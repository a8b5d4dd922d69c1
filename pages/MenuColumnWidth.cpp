#include "pages/MenuColumnWidth.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
bool isDigit(QStringView text, qsizetype at)
{
    return at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
}

bool isOneOf(QStringView text, qsizetype at, QLatin1String chars)
{
    return at < text.size() && chars.contains(text[at]);
}

// Moves at past a run of digits; false when there is none.
bool skipDigits(QStringView text, qsizetype &at)
{
    const qsizetype start = at;
    while (isDigit(text, at))
        ++at;
    return at > start;
}
} // namespace

std::optional<double> numberInText(const QString &text)
{
    // Read by hand: a regular expression compiled to read one number costs more than a page.
    const QStringView view(text);
    qsizetype at = 0;
    while (isOneOf(view, at, QLatin1String(" \t")))
        ++at;
    const qsizetype start = at;
    if (isOneOf(view, at, QLatin1String("+-")))
        ++at;
    if (!skipDigits(view, at))
        return std::nullopt;
    if (isOneOf(view, at, QLatin1String(".")) && !skipDigits(view, ++at))
        return std::nullopt;
    if (isOneOf(view, at, QLatin1String("eE"))) {
        ++at;
        if (isOneOf(view, at, QLatin1String("+-")))
            ++at;
        if (!skipDigits(view, at))
            return std::nullopt;
    }
    const qsizetype end = at;
    while (isOneOf(view, at, QLatin1String(" \t")))
        ++at;
    if (at != view.size())
        return std::nullopt;
    bool ok = false;
    const double value = view.sliced(start, end - start).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {
double widthOf(const ButtonTable &table, int slot)
{
    return numberInText(table.value(slot, ButtonField::Img_Width)).value_or(0);
}

// A vertical menu frame opens its submenus in place, each sub-button indented: the column must
// hold the widest of them all, not only the first button.
std::optional<double> widestWithSubmenus(const ButtonTable &table)
{
    bool submenus = false;
    double widest = widthOf(table, 0);
    for (int slot = 1; slot < ButtonTable::SlotCount; ++slot) {
        const bool sub = table.entry(slot).sub;
        submenus = submenus || sub;
        widest = std::max(widest, widthOf(table, slot) + (sub ? InFrameSubmenuIndent : 0));
    }
    return submenus ? std::optional<double>(widest) : std::nullopt;
}
} // namespace

QString menuColumnWidth(const ButtonTable &table, bool vertical)
{
    // Browsers lay frames out in 32-bit pixel counts; past them digits would only lengthen the
    // line (1e308 has 309).
    const double width =
        std::clamp((vertical ? widestWithSubmenus(table) : std::nullopt).value_or(widthOf(table, 0)) + 25,
                   double(std::numeric_limits<qint32>::min()), double(std::numeric_limits<qint32>::max()));
    if (std::trunc(width) == width)
        return QString::number(width, 'f', 0);
    return QString::number(width, 'f', QLocale::FloatingPointShortest);
}
