#pragma once

#include <QSize>
#include <QString>

class QFile;

enum class PictureFormat { Unknown, Gif, Jpeg, Png, WebP, Svg, Bmp, Ico, Avif };

struct PictureInfo {
    PictureFormat format = PictureFormat::Unknown;
    QSize size; // invalid when the header does not tell it
};

// Decides the format from the file's first bytes, never its name, and reads the pixel size from
// the header alone: nothing is decoded, so it costs a few small reads however large the picture.
PictureInfo readPictureInfo(const QString &path);
// The same from a file already open for reading, wherever it stands; for a caller that wants
// more of the file (its size) from the same opening.
PictureInfo readPictureInfo(QFile &file);
