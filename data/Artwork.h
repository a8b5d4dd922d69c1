#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The windows' pictures, drawn from the SVG sources under data/pictures at the screen's
// device pixel ratio, so they stay sharp on a high-DPI screen. The sizes the windows use are
// drawn by the build ahead of time at 1x and 2x; any other size or ratio is drawn on the spot.
namespace Artwork {
QPixmap picture(const QString &name, const QSize &size, qreal devicePixelRatio = 1.0);
// Where the build keeps a picture drawn ahead of time (the file may not exist).
QString prerenderedPath(const QString &name, const QSize &size, qreal devicePixelRatio);
// The program's icon, for its windows (QApplication::setWindowIcon).
QIcon programIcon();
} // namespace Artwork
