/*
 * Reads one image pixel as a colour value, optionally snaps it, then writes it as text.
 */
#include "colour/ScreenColour.h"

#include "colour/ColourText.h"
#include "colour/WebSafe.h"
#include "desktop/QColorValue.h"

std::optional<QString> hexTextAtPixel(const QImage &screenImage, const QPoint &pixel, bool webSafe)
{
    if (!screenImage.valid(pixel))
        return std::nullopt;
    ColorValue colour = colorValueOf(QColor(screenImage.pixel(pixel)));
    // Each channel goes to its nearest multiple of 51: 100 becomes 102.
    if (webSafe)
        colour = webSafeColour(colour);
    return QStringLiteral("#") + hexDigitsOf(colour);
}
