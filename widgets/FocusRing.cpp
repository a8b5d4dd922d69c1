/*
 * Marks keyboard focus with a solid two-pixel ring in black or white. The list delegate and the
 * proxy style each pass a rectangle and the colour beneath it to one drawing function, which picks
 * the ink by relative luminance. The ring goes on after the base class has painted, but a focus
 * rectangle that comes with a widget is replaced outright.
 */
#include "widgets/FocusRing.h"

#include <QPainter>

#include <cmath>

namespace {
double channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}
} // namespace

double FocusRing::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FocusRing::inkOn(const QColor &ground)
{
    // A tie goes to black. Pure red has luminance 0.2126, so black gives about 5.25 and white
    // about 4.0: black is chosen.
    return contrast(ground, Qt::black) >= contrast(ground, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

void FocusRing::draw(QPainter *painter, const QRect &rect, const QColor &ground)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(inkOn(ground));
    // The parts of the region do not overlap. A rect four pixels or less across leaves no hole and
    // is filled whole.
    const QRegion ring = QRegion(rect) - QRegion(rect.adjusted(2, 2, -2, -2));
    for (const QRect &part : ring)
        painter->drawRect(part);
    painter->restore();
}

void FocusRingRows::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const auto *view = option.widget;
    if (!(option.state & QStyle::State_HasFocus) || !view || !view->hasFocus())
        return;
    const QColor ground = option.state & QStyle::State_Selected
                              ? option.palette.color(QPalette::Active, QPalette::Highlight)
                              : option.palette.color(QPalette::Base);
    FocusRing::draw(painter, option.rect, ground);
}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (element == PE_FrameFocusRect && widget) {
        // Grown by a pixel, so half the ring's width lies outside the option's rectangle.
        FocusRing::draw(painter, option->rect.adjusted(-1, -1, 1, 1),
                        widget->palette().color(widget->backgroundRole()));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit && (option->state & State_HasFocus))
        FocusRing::draw(painter, option->rect.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Base));
}

FocusRingStyle *FocusRingStyle::shared()
{
    // Made on first use and never deleted: QWidget::setStyle takes no ownership, so one instance
    // can serve many widgets.
    static FocusRingStyle *const style = new FocusRingStyle;
    return style;
}
