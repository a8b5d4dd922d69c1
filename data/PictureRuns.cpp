/*
 * Packs an image into runs of equal pixels and lays chosen parts of it out again. read() checks
 * the whole structure once, and pixels() relies on that, following row indexes and lengths without
 * testing them again. The layout is therefore known to pack(), read() and pixels() alike, and a
 * change to it has to be made in all three.
 */
#include "data/PictureRuns.h"

#include "data/FormatWord.h"

#include <QtEndian>

#include <algorithm>

namespace {
constexpr qsizetype WordSize = 4;

void append(QByteArray &bytes, quint32 word)
{
    bytes.append(reinterpret_cast<const char *>(&word), WordSize);
}
} // namespace

QByteArray PictureRuns::pack(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray runs;
    QList<quint32> rowStarts;
    quint32 count = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        // Rows of 1, 3 and 2 runs give the starts 0, 1 and 4, then 6 after the loop: a row ends
        // where the next one starts.
        rowStarts.append(count);
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width();) {
            const int start = x;
            while (x < pixels.width() && line[x] == line[start])
                ++x;
            append(runs, line[start]);
            append(runs, quint32(x - start));
            ++count;
        }
    }
    rowStarts.append(count);
    QByteArray bytes = formatWord(pixels);
    for (const quint32 start : rowStarts)
        append(bytes, start);
    return bytes + runs;
}

std::optional<PictureRuns> PictureRuns::read(const QByteArray &bytes, QSize pixels)
{
    // The format word and height + 1 row indexes must be present before word() may read them.
    if (pixels.isEmpty() || bytes.size() < WordSize * (2 + pixels.height()))
        return std::nullopt;
    const QByteArrayView format = QByteArrayView(bytes).first(WordSize);
    if (format != "XRGB" && format != "ARGB")
        return std::nullopt;
    PictureRuns picture(bytes, pixels,
                        format == "XRGB" ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // Every row's runs lie inside the bytes and fill the row exactly.
    const qsizetype runsStart = 2 + pixels.height();
    // A run takes two words: with 3 rows and 17 words in all, (17 - 5) / 2 = 6 runs.
    const qsizetype runCount = (bytes.size() / WordSize - runsStart) / 2;
    for (int y = 0; y < pixels.height(); ++y) {
        const quint32 first = picture.word(1 + y), end = picture.word(2 + y);
        if (first > end || end > runCount)
            return std::nullopt;
        // Summed in 64 bits so that huge lengths can't wrap round to the right width. A row that
        // passes has no length above the width, so pixels() can hold each in an int.
        qint64 width = 0;
        for (quint32 run = first; run < end; ++run)
            width += picture.word(runsStart + 2 * run + 1);
        if (width != pixels.width())
            return std::nullopt;
    }
    return picture;
}

PictureRuns::PictureRuns(QByteArray bytes, QSize size, QImage::Format format)
    : m_bytes(std::move(bytes)), m_size(size), m_format(format)
{}

quint32 PictureRuns::word(qsizetype index) const
{
    // The bytes may start at any address, so the word is read without assuming alignment.
    return qFromUnaligned<quint32>(m_bytes.constData() + index * WordSize);
}

QImage PictureRuns::pixels(const QRect &part) const
{
    const QRect wanted = part & QRect(QPoint(0, 0), m_size);
    QImage image(wanted.size(), m_format);
    const qsizetype runsStart = 2 + m_size.height();
    for (int y = wanted.top(); y <= wanted.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y - wanted.top()));
        int x = 0; // where the current run starts, in the picture's row
        for (quint32 run = word(1 + y), end = word(2 + y); run < end && x <= wanted.right(); ++run) {
            const int length = int(word(runsStart + 2 * run + 1));
            // Clips the run to the wanted columns: 10 pixels from x = 5, with columns 8 to 11
            // wanted, fill from 8 up to but not including 12.
            const int from = std::max(x, wanted.left()), to = std::min(x + length, wanted.right() + 1);
            if (from < to)
                std::fill(line + (from - wanted.left()), line + (to - wanted.left()),
                          word(runsStart + 2 * run));
            x += length;
        }
    }
    return image;
}
