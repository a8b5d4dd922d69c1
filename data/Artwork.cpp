#include "data/Artwork.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace Artwork {

QPixmap picture(const QString &name, const QSize &size, qreal devicePixelRatio)
{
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
