/*
 * Draws through Qt's Windows style, but hands it a checked button's panel as a sunken one.
 */
#include "widgets/SolidButtonStyle.h"

#include <QStyleFactory>
#include <QStyleOption>

SolidButtonStyle::SolidButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void SolidButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element == PE_PanelButtonCommand && button && (button->state & State_On)) {
        // The option is const and the caller's, so the sunken flag goes on a copy.
        QStyleOptionButton pressed(*button);
        pressed.state |= State_Sunken;
        QProxyStyle::drawPrimitive(element, &pressed, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

SolidButtonStyle *SolidButtonStyle::shared()
{
    // Made on the first call and kept to the end, as QWidget::setStyle() takes no ownership.
    static SolidButtonStyle *const style = new SolidButtonStyle;
    return style;
}
