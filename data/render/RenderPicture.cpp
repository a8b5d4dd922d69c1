// zelkor-render-picture SOURCE.svg|SOURCE.jpg TARGET WIDTH HEIGHT
// Draws one of our SVG pictures at a fixed size into a JPEG, PNG or GIF file, into bare pixels
// (.argb) or into runs of pixels (.runs) (the format follows TARGET's extension): the build makes
// the windows' pictures, the pictures that live as files in AppFolder, the icon's fixed sizes and
// the example's pictures with it. A JPEG source is decoded as the windows decode it, into pixels
// of its own size.
#include "data/FormatWord.h"
#include "data/PictureRuns.h"
#include "data/render/FewColours.h"
#include "tools/gif/GifWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {
int positive(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? value : 0;
}

// Pixels for the windows to show straight from the program's resources, without decoding or
// copying: the word naming the pixel format, then the pixels as QImage holds them.
bool saveBarePixels(const QImage &image, const QString &target)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile file(target);
    const QByteArray format = formatWord(pixels);
    return file.open(QIODevice::WriteOnly) && file.write(format) == format.size() &&
           file.write(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes()) ==
               pixels.sizeInBytes();
}

bool saveRuns(const QImage &image, const QString &target)
{
    QFile file(target);
    const QByteArray runs = PictureRuns::pack(image);
    return file.open(QIODevice::WriteOnly) && file.write(runs) == runs.size();
}

bool save(const QImage &image, const QString &target, const QString &format)
{
    if (format == QLatin1String("gif"))
        return GifWriter::write(withAtMostColours(image, 256), target);
    if (format == QLatin1String("argb"))
        return saveBarePixels(image, target);
    if (format == QLatin1String("runs"))
        return saveRuns(image, target);
    return image.save(target, nullptr, 92);
}

QImage drawn(const QString &source, const QSize &size, bool transparent)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Only PNG keeps transparency: elsewhere what the picture leaves open turns white, not black.
    image.fill(transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(image.rect()));
    return image;
}
} // namespace

int main(int argc, char *argv[])
{
    // The text in the pictures needs the fonts of a platform, and a build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5 || positive(arguments[3]) == 0 || positive(arguments[4]) == 0) {
        std::fputs(
            "Usage: zelkor-render-picture SOURCE.svg|.jpg TARGET.jpg|.png|.gif|.argb|.runs WIDTH HEIGHT\n",
            stderr);
        return 2;
    }
    const QString source = arguments[1];
    const QString target = arguments[2];
    const QString format = QFileInfo(target).suffix().toLower();
    const QSize size(positive(arguments[3]), positive(arguments[4]));
    const bool transparent =
        format == QLatin1String("png") || format == QLatin1String("argb") || format == QLatin1String("runs");
    const bool decoded = QFileInfo(source).suffix().toLower() == QLatin1String("jpg");
    const QImage image = decoded ? QImage(source, "jpg") : drawn(source, size, transparent);
    if (image.size() != size) {
        std::fprintf(stderr, "zelkor-render-picture: %s is no %dx%d picture\n", qPrintable(source),
                     size.width(), size.height());
        return 1;
    }
    if (!save(image, target, format)) {
        std::fprintf(stderr, "zelkor-render-picture: cannot write %s\n", qPrintable(target));
        return 1;
    }
    return 0;
}
