#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The windows' pictures, drawn from the SVG sources under data/pictures at the screen's
// device pixel ratio, so they stay sharp on a high-DPI screen.
namespace Artwork {
QPixmap picture(const QString &name, const QSize &size, qreal devicePixelRatio = 1.0);
// The program's icon, for its windows (QApplication::setWindowIcon).
QIcon programIcon();
} // namespace Artwork
