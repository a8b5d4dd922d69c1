#pragma once

#include <QSize>
#include <QString>

enum class PictureFormat { Unknown, Gif, Jpeg, Png, WebP, Svg, Bmp, Ico, Avif };

// The most of a file the header reader reads: a picture whose size lies further in is told as such.
inline constexpr qint64 PictureHeaderLimit = 64 * 1024;

struct PictureInfo {
    PictureFormat format = PictureFormat::Unknown;
    QSize size; // invalid when the header does not tell it
    // The size would lie past the first PictureHeaderLimit bytes, which is all that is read.
    bool sizePastLimit = false;
};

// A picture file: its header, its size in bytes.
struct PictureFile {
    PictureInfo info;
    qint64 bytes = 0;
    // The file has other names (hard links), where they were counted.
    bool otherNames = false;
    // Why the file could not be opened or read (permission denied …); empty when it could.
    QString unreadable;
};

// Decides the format from the file's first bytes, never its name, and reads the pixel size from
// the header alone: nothing is decoded, and no more than the first PictureHeaderLimit bytes are
// read, in two reads at most, and scanned once, so it costs the same however large or hostile
// the file.
PictureInfo readPictureInfo(const QString &path);
// The same of name in the folder open as folderDescriptor (AT_FDCWD: the current directory),
// with its size: opened, its first bytes read at once, closed. Its status is taken only where
// those were not the whole file, or other names are to be counted.
PictureFile readPictureFile(int folderDescriptor, const QString &name, bool countNames = false);
