/*
 * Encodes an image as a single-picture GIF held in memory: pixels become palette indices, then the
 * header, colour table, image descriptor and LZW data are appended in that order. The palette
 * collects exact colours in order of first appearance, and the picture is redone on a fixed 6x6x6
 * colour cube when a 257th colour turns up. The file writer saves those bytes, and the two picture
 * makers supply images to encode.
 */
#include "tools/gif/GifWriter.h"

#include "tools/gif/LzwEncoder.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QSaveFile>

namespace {
constexpr int MaxColours = 256;
constexpr int SubBlockSize = 255;

struct IndexedPicture {
    QList<QRgb> palette;
    QByteArray indices;
};

// Rounds each channel to the nearest of six levels 51 apart, then reads the levels as base-6
// digits: (255, 128, 0) gives 5, 3, 0 and so 5 * 36 + 3 * 6 + 0 = 198.
int webSafeIndex(QRgb colour)
{
    const auto level = [](int channel) { return (channel + 25) / 51; };
    return level(qRed(colour)) * 36 + level(qGreen(colour)) * 6 + level(qBlue(colour));
}

IndexedPicture webSafePicture(const QImage &image)
{
    IndexedPicture picture;
    // Must undo webSafeIndex digit by digit: entry 198 splits into 5, 3, 0 and becomes (255, 153,
    // 0).
    for (int index = 0; index < 216; ++index)
        picture.palette << qRgb(index / 36 * 51, index / 6 % 6 * 51, index % 6 * 51);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            picture.indices.append(char(webSafeIndex(line[x])));
    }
    return picture;
}

IndexedPicture indexedPicture(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    IndexedPicture picture;
    QHash<QRgb, int> indexOf;
    picture.indices.reserve(qsizetype(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The alpha byte is forced to one value so that it cannot make equal colours count as
            // different keys.
            const QRgb colour = line[x] | 0xFF000000u;
            auto found = indexOf.constFind(colour);
            if (found == indexOf.constEnd()) {
                // An index has to fit one byte. The indices gathered so far refer to the abandoned
                // palette, so the whole picture is mapped again.
                if (picture.palette.size() == MaxColours)
                    return webSafePicture(image);
                found = indexOf.insert(colour, int(picture.palette.size()));
                picture.palette << colour;
            }
            picture.indices.append(char(*found));
        }
    }
    return picture;
}

// The smallest n >= 1 with 2^n entries for the palette.
int tableBits(qsizetype colours)
{
    // One colour still gives 1, 3 give 2 and 216 give 8; with at most 256 colours the result stays
    // within 8.
    int bits = 1;
    while ((qsizetype(1) << bits) < colours)
        ++bits;
    return bits;
}

// Low byte first, as GIF stores its 16-bit numbers: 300 goes out as 0x2C, 0x01.
void appendWord(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}
} // namespace

namespace GifWriter {

QByteArray encode(const QImage &image)
{
    const IndexedPicture picture = indexedPicture(image);
    const int bits = tableBits(picture.palette.size());

    QByteArray out("GIF89a");
    appendWord(out, image.width());
    appendWord(out, image.height());
    out.append(char(0x80 | (bits - 1) << 4 | (bits - 1))); // global colour table of 2^bits
    out.append('\0');                                      // background colour index
    out.append('\0');                                      // square pixels
    // The header promises 2^bits entries, so a shorter palette is padded with black: 216 colours
    // leave 40 such entries.
    for (int index = 0; index < (1 << bits); ++index) {
        const QRgb colour = picture.palette.value(index, qRgb(0, 0, 0));
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }

    out.append(',');
    appendWord(out, 0);
    appendWord(out, 0);
    appendWord(out, image.width());
    appendWord(out, image.height());
    out.append('\0'); // no local colour table, not interlaced

    // GIF allows no code size below 2, even where the colour table has only two entries.
    const int minCodeSize = qMax(2, bits);
    out.append(char(minCodeSize));
    const QByteArray data = lzwEncode(picture.indices, minCodeSize);
    // Each sub-block starts with its length in one byte, hence the limit of 255: 600 bytes go out
    // as 255, 255 and 90.
    for (qsizetype at = 0; at < data.size(); at += SubBlockSize) {
        const QByteArray block = data.mid(at, SubBlockSize);
        out.append(char(block.size()));
        out.append(block);
    }
    // An empty sub-block ends the picture data; the semicolon after it ends the file.
    out.append('\0');
    out.append(';');
    return out;
}

bool write(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result needs no check here: QSaveFile remembers a failed write, and commit then returns
    // false and leaves an existing file untouched.
    file.write(encode(image));
    return file.commit();
}

QImage solidPicture(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour.rgb());
    return image;
}

QImage labelledPicture(QSize size, const QColor &background, const QString &text)
{
    QImage image = solidPicture(size, background);
    const QColor ink = qGray(background.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(qMax(8, size.height() / 2));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

} // namespace GifWriter
