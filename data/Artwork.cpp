#include "data/Artwork.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

namespace Artwork {

QString prerenderedPath(const QString &name, const QSize &size, qreal devicePixelRatio)
{
    return QStringLiteral(":/rendered/%1-%2x%3@%4x.argb")
        .arg(name)
        .arg(size.width())
        .arg(size.height())
        .arg(devicePixelRatio);
}

QPixmap picture(const QString &name, const QSize &size, qreal devicePixelRatio)
{
    const QSize pixels = size * devicePixelRatio;
    const QResource drawn(prerenderedPath(name, size, devicePixelRatio));
    if (drawn.isValid() && drawn.compressionAlgorithm() == QResource::NoCompression &&
        drawn.size() == qint64(pixels.width()) * pixels.height() * 4) {
        const QImage image(drawn.data(), pixels.width(), pixels.height(),
                           QImage::Format_ARGB32_Premultiplied);
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(devicePixelRatio);
        return pixmap;
    }
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QString source = QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
    if (QFile::exists(source)) {
        QSvgRenderer(source).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    } else {
        // A picture not drawn yet still shows where it is and what it does.
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.setBrush(QColor(0xFF, 0xC0, 0x80));
        painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    }
    return pixmap;
}

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/pictures/zelkor.svg"));
}

} // namespace Artwork
