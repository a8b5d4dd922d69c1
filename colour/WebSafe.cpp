#include "colour/WebSafe.h"

#include <cmath>

quint8 webSafeChannel(quint8 channel)
{
    // nearbyint under the default rounding mode takes halves to the even number.
    return static_cast<quint8>(std::nearbyint(channel / 51.0) * 51);
}

ColorValue webSafeColour(ColorValue colour)
{
    return colorValue(webSafeChannel(redOf(colour)), webSafeChannel(greenOf(colour)),
                      webSafeChannel(blueOf(colour)));
}
