#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>

// A picture kept as runs of one pixel value, row by row: a window's background of a few flat
// colours and smooth edges takes a few dozen KiB instead of a MiB of pixels, and only the pieces
// a paint needs are ever laid out as pixels.
//
// Bytes: a word naming the pixel format ("XRGB" or "ARGB", premultiplied), then for each row
// the index of its first run and one more index past the last row's runs, then the runs, each
// a pixel value and a length; all 32-bit words in the machine's byte order.
class PictureRuns
{
public:
    // The runs of image, in the format the word names (every pixel opaque: "XRGB").
    static QByteArray pack(const QImage &image);
    // Runs made by pack() for a picture of that many pixels; none when the bytes are not that.
    // The bytes are shared, never copied: fromRawData() over the program's data stays there.
    static std::optional<PictureRuns> read(const QByteArray &bytes, QSize pixels);

    QSize size() const { return m_size; }
    bool opaque() const { return m_format == QImage::Format_RGB32; }
    // The pixels of part of the picture (clipped to it).
    QImage pixels(const QRect &part) const;

private:
    PictureRuns(QByteArray bytes, QSize size, QImage::Format format);
    quint32 word(qsizetype index) const;

    QByteArray m_bytes;
    QSize m_size;
    QImage::Format m_format;
};
