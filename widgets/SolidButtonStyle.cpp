/*
 * Draws buttons through Qt's "Windows" style and steps in for two elements: the panel of a button
 * that is on, and the focus frame. Both take their colours from the palette through FocusRing.
 * Whatever else is asked for passes unchanged to the base style.
 */
#include "widgets/SolidButtonStyle.h"

#include "widgets/FocusRing.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

SolidButtonStyle::SolidButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void SolidButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element == PE_PanelButtonCommand && button && (button->state & State_On)) {
        QStyleOptionButton pressed(*button);
        // The option is const, so a copy carries the extra state; sunken makes the base style fill
        // with the plain colour.
        pressed.state |= State_Sunken;
        QProxyStyle::drawPrimitive(element, &pressed, painter, widget);
        // A sunken bevel alone is a pixel's difference: a bar under the caption says "on".
        const QRect face = option->rect;
        // On an 80x24 face at (0,0) the bar covers columns 3 to 76 and rows 19 and 20, which
        // leaves 3 pixels free at either side and below.
        painter->fillRect(QRect(face.left() + 3, face.bottom() - 4, face.width() - 6, 2),
                          FocusRing::inkOn(option->palette.color(QPalette::Button)));
        return;
    }
    if (element == PE_FrameFocusRect && widget) {
        // A push button's ring runs round its whole face; a check box's round its caption.
        const bool pushButton = widget->inherits("QPushButton");
        const QRect ring = pushButton ? widget->rect() : option->rect.adjusted(-1, -1, 1, 1);
        const QColor ground = widget->palette().color(pushButton ? QPalette::Button : widget->backgroundRole());
        FocusRing::draw(painter, ring, ground);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

SolidButtonStyle *SolidButtonStyle::shared()
{
    // Widgets do not take ownership of a style set on them, so one object can serve them all.
    static SolidButtonStyle *const style = new SolidButtonStyle;
    return style;
}
