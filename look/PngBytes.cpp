#include "look/PngBytes.h"

#include <QBuffer>
#include <QImageWriter>

#include <cmath>

QByteArray pngBytes(const QImage &picture)
{
    QImage image = picture;
    // 96 dots per inch at 1x, 192 at 2x.
    const int dotsPerMetre = int(std::lround(96 / 0.0254 * picture.devicePixelRatio()));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // zlib's level 3, which Qt's PNG writer takes from a quality of 65: on button pictures as small
    // as level 6 makes them, in two thirds of the time.
    writer.setQuality(65);
    writer.write(image);
    return bytes;
}
