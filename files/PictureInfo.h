#pragma once

#include <QSize>
#include <QString>

enum class PictureFormat { Unknown, Gif, Jpeg, Png, WebP, Svg, Bmp, Ico, Avif };

struct PictureInfo {
    PictureFormat format = PictureFormat::Unknown;
    QSize size; // invalid when the header does not tell it
};

// A picture file: its header, its size in bytes.
struct PictureFile {
    PictureInfo info;
    qint64 bytes = 0;
    // The file has other names (hard links), where they were counted.
    bool otherNames = false;
};

// Decides the format from the file's first bytes, never its name, and reads the pixel size from
// the header alone: nothing is decoded, so it costs a few small reads however large the picture.
PictureInfo readPictureInfo(const QString &path);
// The same of name in the folder open as folderDescriptor (AT_FDCWD: the current directory),
// with its size: opened, its first bytes read at once, closed. Its status is taken only where
// those were not the whole file, or other names are to be counted.
PictureFile readPictureFile(int folderDescriptor, const QString &name, bool countNames = false);
