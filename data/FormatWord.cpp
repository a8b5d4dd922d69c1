/*
 * Scans row by row and stops at the first row with a pixel that isn't opaque; an image without
 * pixels counts as opaque.
 */
#include "data/FormatWord.h"

#include <algorithm>

QByteArray formatWord(const QImage &premultiplied)
{
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(premultiplied.constScanLine(y));
        if (!std::all_of(line, line + premultiplied.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return QByteArrayLiteral("ARGB");
    }
    return QByteArrayLiteral("XRGB");
}
