#include "widgets/FittingFont.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {
// Below this a text is no longer read; the smallest size is used then and the text stays cut.
constexpr qreal SmallestPointSize = 5.0;
constexpr qreal Step = 0.25;
// Hinting moves a width by less than this share of it from a size to the next.
constexpr qreal WidthSlack = 1.05;

// Where QLabel draws a line of plain text: its contents less the margin, and less the indent on
// the side the text is aligned to (half an "x" of the font when a framed label sets none).
QRectF textArea(const QLabel *label, const QFont &font)
{
    QRectF area = QRectF(label->contentsRect())
                      .adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(font, label).horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        area.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                    align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    return area;
}

bool allFit(const QLabel *label, const QFont &font, const QStringList &texts)
{
    const QRectF area = textArea(label, font);
    const QFontMetricsF metrics(font, label);
    return metrics.height() <= area.height() &&
           std::all_of(texts.begin(), texts.end(), [&](const QString &text) {
               return std::ceil(metrics.horizontalAdvance(text)) <= area.width();
           });
}

qreal widestOf(const QFont &font, const QLabel *label, const QStringList &texts)
{
    const QFontMetricsF metrics(font, label);
    qreal widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}
} // namespace

QFont fittingFont(const QLabel *label, const QStringList &texts)
{
    QFont font = label->font();
    // Widths grow with the size: skip the sizes at which the widest text, scaled from the
    // label's own size, would still be clearly too wide. Each size tried loads a font.
    const qreal widest = widestOf(font, label, texts);
    const qreal room = textArea(label, font).width();
    if (widest > room) {
        const qreal likely = font.pointSizeF() * room / widest * WidthSlack;
        const qreal steps = std::clamp(std::ceil((font.pointSizeF() - likely) / Step), 0.0,
                                       std::floor((font.pointSizeF() - SmallestPointSize) / Step));
        font.setPointSizeF(font.pointSizeF() - steps * Step);
    }
    while (!allFit(label, font, texts) && font.pointSizeF() - Step >= SmallestPointSize)
        font.setPointSizeF(font.pointSizeF() - Step);
    return font;
}
