// zelkor-render-picture SOURCE.svg TARGET WIDTH HEIGHT
// Draws one of our SVG pictures at a fixed size into a JPEG, PNG or GIF file, or into bare
// pixels (.argb) (the format follows TARGET's extension): the build makes the windows' pictures,
// the pictures that live as files in AppFolder, the icon's fixed sizes and the example's
// pictures with it.
#include "data/render/FewColours.h"
#include "tools/gif/GifWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>

namespace {
int positive(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? value : 0;
}

// Pixels for the windows to show straight from the program's resources, without decoding or
// copying: a four-letter word naming the pixel format, then the pixels as QImage holds them.
// "XRGB" (QImage::Format_RGB32) when every pixel is opaque, which Qt shows as it is, and
// "ARGB" (premultiplied) otherwise.
bool saveBarePixels(const QImage &image, const QString &target)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool everyPixelOpaque = true;
    for (int y = 0; y < pixels.height() && everyPixelOpaque; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        everyPixelOpaque =
            std::all_of(line, line + pixels.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
    QFile file(target);
    const QByteArray format = everyPixelOpaque ? "XRGB" : "ARGB";
    return file.open(QIODevice::WriteOnly) && file.write(format) == format.size() &&
           file.write(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes()) ==
               pixels.sizeInBytes();
}

bool save(const QImage &image, const QString &target, const QString &format)
{
    if (format == QLatin1String("gif"))
        return GifWriter::write(withAtMostColours(image, 256), target);
    if (format == QLatin1String("argb"))
        return saveBarePixels(image, target);
    return image.save(target, nullptr, 92);
}
} // namespace

int main(int argc, char *argv[])
{
    // The text in the pictures needs the fonts of a platform, and a build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5 || positive(arguments[3]) == 0 || positive(arguments[4]) == 0) {
        std::fputs("Usage: zelkor-render-picture SOURCE.svg TARGET.jpg|.png|.gif|.argb WIDTH HEIGHT\n",
                   stderr);
        return 2;
    }
    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "zelkor-render-picture: %s is no SVG picture\n", qPrintable(arguments[1]));
        return 1;
    }
    const QString target = arguments[2];
    const QString format = QFileInfo(target).suffix().toLower();
    QImage image(positive(arguments[3]), positive(arguments[4]), QImage::Format_ARGB32_Premultiplied);
    // Only PNG keeps transparency: elsewhere what the picture leaves open turns white, not black.
    const bool transparent = format == QLatin1String("png") || format == QLatin1String("argb");
    image.fill(transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(image.rect()));
    painter.end();
    if (!save(image, target, format)) {
        std::fprintf(stderr, "zelkor-render-picture: cannot write %s\n", qPrintable(target));
        return 1;
    }
    return 0;
}
