/*
 * Turns a screen pixel into "#RRGGBB" text; the bounds check comes first because QImage::pixel()
 * gives no meaningful result outside the image.
 */
#include "colour/ScreenColour.h"

#include "colour/ModWebSafeColors.h"
#include "colour/utilConverting.h"

std::optional<QString> hexTextAtPixel(const QImage &screenImage, const QPoint &pixel, bool webSafe)
{
    if (!screenImage.valid(pixel))
        return std::nullopt;
    const QRgb rgb = screenImage.pixel(pixel);
    ColorValue colour = colorValue(qRed(rgb), qGreen(rgb), qBlue(rgb));
    if (webSafe)
        colour = ModWebSafeColors::WebSafeColor(colour);
    return QStringLiteral("#") + utilConverting::ColorToHex(colour);
}
