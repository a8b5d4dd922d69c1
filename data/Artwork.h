#pragma once

#include "data/PictureRuns.h"

#include <QIODevice>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The windows' pictures, drawn from the SVG sources under data/pictures at the screen's
// device pixel ratio, so they stay sharp on a high-DPI screen. The sizes the windows use are
// drawn by the build ahead of time at 1x and 2x and shown straight from the program's data,
// never copied; any other size or ratio is drawn on the spot.
namespace Artwork {
QPixmap picture(const QString &name, const QSize &size, qreal devicePixelRatio = 1.0);
// The same as runs of pixels, for a picture of a few colours as large as a window: drawn ahead as
// runs, or drawn on the spot and packed.
PictureRuns runs(const QString &name, const QSize &size, qreal devicePixelRatio = 1.0);
// The picture a file holds when it is one that the program ships as a file (jsicon.jpg,
// notfound.jpg), byte for byte: decoded ahead by the build, so that showing one loads no JPEG
// decoder. Null for any other file, which is then left where it was.
QPixmap shippedPicture(QIODevice &file);
// The program's icon, for its windows (QApplication::setWindowIcon): 16 to 128 pixels square,
// drawn ahead.
QIcon programIcon();
} // namespace Artwork
