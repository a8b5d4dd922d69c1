#pragma once

#include "model/ColorValue.h"

#include <QFrame>
#include <QWidget>

// The colour the main window's Colourpreview swatch shows.
inline ColorValue swatchColour(const QWidget &window)
{
    const QColor shown =
        window.findChild<QFrame *>(QStringLiteral("Colourpreview"))->palette().color(QPalette::Window);
    return colorValue(shown.red(), shown.green(), shown.blue());
}
