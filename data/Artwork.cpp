/*
 * Supplies pictures from data drawn ahead where there is some, and otherwise draws them from the
 * SVG. picture() turns the image into a pixmap, runs() keeps it packed, and shippedPicture()
 * recognises a file by its bytes before fetching its decoded pixels. The lookups of rendered data
 * share drawnAheadPath(), so name, size and ratio must match the resource names exactly. A miss is
 * no error: picture() and runs() go on to drawnNow(), while shippedPicture() returns a null
 * pixmap.
 */
#include "data/Artwork.h"

#include <QByteArrayView>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QResource>

#include <memory>
#include <optional>

namespace Artwork {

namespace {
// The build's bare pixels start with a word naming their format.
constexpr qsizetype FormatWordSize = 4;

std::optional<QImage::Format> formatNamed(QByteArrayView word)
{
    if (word == "XRGB")
        return QImage::Format_RGB32;
    if (word == "ARGB")
        return QImage::Format_ARGB32_Premultiplied;
    return std::nullopt;
}

QString drawnAheadPath(const QString &name, const QSize &size, qreal devicePixelRatio, const char *kind)
{
    return QStringLiteral(":/rendered/%1-%2x%3@%4x.%5")
        .arg(name)
        .arg(size.width())
        .arg(size.height())
        .arg(devicePixelRatio)
        .arg(QLatin1String(kind));
}

// The picture as the build drew it. Its pixels stay where the program's data keeps them,
// read-only, and Qt shares them with every pixmap made from them; packed ones are unpacked once.
std::optional<QImage> drawnAhead(const QString &name, const QSize &size, qreal devicePixelRatio)
{
    const QSize pixels = size * devicePixelRatio;
    const QResource drawn(drawnAheadPath(name, size, devicePixelRatio, "argb"));
    // The length must fit exactly, since the image below is laid over these bytes without further
    // checks. A 16 by 16 picture at ratio 2 needs 4 + 32 * 32 * 4 = 4100 bytes.
    if (!drawn.isValid() ||
        drawn.uncompressedSize() != FormatWordSize + qint64(pixels.width()) * pixels.height() * 4)
        return std::nullopt;
    QImage image;
    if (drawn.compressionAlgorithm() == QResource::NoCompression) {
        const auto *bytes = reinterpret_cast<const char *>(drawn.data());
        // An unknown format word leaves the image null, which is caught below.
        if (const std::optional<QImage::Format> format = formatNamed(QByteArrayView(bytes, FormatWordSize)))
            image = QImage(drawn.data() + FormatWordSize, pixels.width(), pixels.height(), *format);
    } else {
        // The unpacked bytes must live as long as any copy of the image. So release() hands the
        // array to the cleanup function, which Qt calls when the last copy goes; if the word is
        // unknown, the unique_ptr frees it instead.
        auto unpacked = std::make_unique<QByteArray>(drawn.uncompressedData());
        if (const std::optional<QImage::Format> format = formatNamed(unpacked->first(FormatWordSize))) {
            uchar *bytes = reinterpret_cast<uchar *>(unpacked->data()) + FormatWordSize;
            image = QImage(
                bytes, pixels.width(), pixels.height(), *format,
                [](void *owner) { delete static_cast<QByteArray *>(owner); }, unpacked.release());
        }
    }
    if (image.isNull())
        return std::nullopt;
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QImage drawnNow(const QString &name, const QSize &size, qreal devicePixelRatio)
{
    // The SVG plugin, and the SVG library with it, loads only for a picture not drawn ahead.
    QImageReader reader(QStringLiteral(":/pictures/") + name + QStringLiteral(".svg"));
    // The SVG is drawn at the device size itself, so a 2x picture has real detail rather than
    // enlarged pixels.
    reader.setScaledSize(size * devicePixelRatio);
    QImage image = reader.read();
    if (image.isNull()) {
        // A picture not drawn yet still shows where it is and what it does.
        image = QImage(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter starts, so that the rectangle is given in logical units at any
        // ratio. The half-unit inset keeps the outline inside the picture.
        image.setDevicePixelRatio(devicePixelRatio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.setBrush(QColor(0xFF, 0xC0, 0x80));
        painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}
} // namespace

QPixmap picture(const QString &name, const QSize &size, qreal devicePixelRatio)
{
    std::optional<QImage> image = drawnAhead(name, size, devicePixelRatio);
    return QPixmap::fromImage(image ? std::move(*image) : drawnNow(name, size, devicePixelRatio));
}

PictureRuns runs(const QString &name, const QSize &size, qreal devicePixelRatio)
{
    const QResource drawn(drawnAheadPath(name, size, devicePixelRatio, "runs"));
    if (drawn.isValid() && drawn.compressionAlgorithm() == QResource::NoCompression) {
        // fromRawData() copies nothing, so the runs point into the program's data. Compressed data
        // can't be used that way and is passed over for drawing on the spot.
        const QByteArray bytes =
            QByteArray::fromRawData(reinterpret_cast<const char *>(drawn.data()), drawn.size());
        if (std::optional<PictureRuns> ahead = PictureRuns::read(bytes, size * devicePixelRatio))
            return *ahead;
    }
    const QImage now = drawnNow(name, size, devicePixelRatio);
    // Dereferenced without a test: read() accepts what pack() wrote for the same pixel size,
    // provided that size is not empty.
    return *PictureRuns::read(PictureRuns::pack(now), now.size());
}

QPixmap shippedPicture(QIODevice &file)
{
    for (const char *name : {"jsicon", "notfound"}) {
        const QResource shipped(QStringLiteral(":/shipped/%1.jpg").arg(QLatin1String(name)));
        // Comparing lengths first avoids reading files that can't match. The stored length counts
        // here, so the shipped JPEGs have to be in the resources uncompressed.
        if (!shipped.isValid() || file.size() != shipped.size())
            continue;
        const QByteArrayView bytes(reinterpret_cast<const char *>(shipped.data()), shipped.size());
        // peek() reads from the current position without moving it, so the file must be open and
        // at its start.
        if (file.peek(shipped.size()) != bytes)
            continue;
        if (std::optional<QImage> decoded = drawnAhead(QLatin1String(name), QSize(120, 90), 1.0))
            return QPixmap::fromImage(std::move(*decoded));
    }
    return {};
}

QIcon programIcon()
{
    // 16, 32 and 64 pixels at 1x and 2x: the sizes a window manager asks for.
    QIcon icon;
    // Four pictures cover the six cases: 32 serves both 32 at 1x and 16 at 2x, and 64 serves two
    // in the same way.
    for (const int side : {16, 32, 64, 128})
        icon.addPixmap(picture(QStringLiteral("zelkor"), QSize(side, side)));
    return icon;
}

} // namespace Artwork
