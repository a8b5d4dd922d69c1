#include "colour/ModWebSafeColors.h"

#include <cmath>

namespace ModWebSafeColors {

quint8 WebSafeChannel(quint8 channel)
{
    // nearbyint under the default rounding mode takes halves to the even number.
    return static_cast<quint8>(std::nearbyint(channel / 51.0) * 51);
}

ColorValue WebSafeColor(ColorValue color)
{
    return colorValue(WebSafeChannel(redOf(color)), WebSafeChannel(greenOf(color)),
                      WebSafeChannel(blueOf(color)));
}

} // namespace ModWebSafeColors
