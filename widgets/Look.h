#pragma once

#include "widgets/SolidButtonStyle.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

// Colours and fonts through palettes rather than style sheets: a style sheet on every control
// doubles the time the main window takes to appear.
namespace Look {

inline void colour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

inline void fill(QWidget *widget, const QColor &background)
{
    colour(widget, QPalette::Window, background);
    widget->setAutoFillBackground(true);
}

inline void bold(QWidget *widget, qreal pointSize = 0, bool italic = false)
{
    QFont font = widget->font();
    font.setBold(true);
    font.setItalic(italic);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    widget->setFont(font);
}

// A push button, or a check box drawn as one, in exactly these colours.
inline void button(QWidget *widget, const QColor &background, const QColor &text = Qt::black)
{
    widget->setStyle(SolidButtonStyle::shared());
    colour(widget, QPalette::Button, background);
    colour(widget, QPalette::ButtonText, text);
    bold(widget);
}

} // namespace Look
