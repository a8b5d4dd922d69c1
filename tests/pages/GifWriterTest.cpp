#include "tools/gif/GifWriter.h"
#include "tests/support/TestFolders.h"
#include "tools/gif/LzwEncoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QImage decoded(const QByteArray &gif)
{
    QBuffer buffer;
    buffer.setData(gif);
    QImageReader reader(&buffer, "gif");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours << image.pixel(x, y);
    return colours;
}

// Pixels drawn from `colours` distinct colours, in runs of random length, so the encoder sees
// both repeats and fresh strings.
QImage noisyPicture(QSize size, int colours, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_RGB32);
    QRgb colour = 0;
    int runLeft = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (runLeft-- <= 0) {
                const int index = random.bounded(colours);
                colour = qRgb(index * 7 % 256, index * 13 % 256, index);
                runLeft = random.bounded(6);
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}
} // namespace

// Qt's own reader gets back every pixel, for palettes of every size and pictures large enough
// to fill the code table several times over.
TEST(GifWriterTest, QtReadsBackEveryPixel)
{
    const struct {
        QSize size;
        int colours;
    } cases[] = {
        {{1, 1}, 1},      {{3, 2}, 2},       {{17, 5}, 3},  {{40, 40}, 5},   {{64, 64}, 16},
        {{100, 90}, 200}, {{300, 200}, 256}, {{257, 3}, 2}, {{500, 400}, 4},
    };
    for (const auto &row : cases) {
        const QImage picture =
            noisyPicture(row.size, row.colours, quint32(row.size.width() * 31 + row.colours));
        const QByteArray gif = GifWriter::encode(picture);
        EXPECT_TRUE(gif.startsWith("GIF89a"));
        EXPECT_TRUE(gif.endsWith(";"));
        EXPECT_EQ(decoded(gif), picture)
            << row.size.width() << "x" << row.size.height() << " " << row.colours;
    }
}

// A solid picture is one colour of the requested size; a picture with more than 256 colours
// comes back in web-safe colours, each channel a multiple of 51.
TEST(GifWriterTest, SolidAndRichPictures)
{
    const QImage solid = decoded(GifWriter::encode(GifWriter::solidPicture({12, 7}, QColor("#3366CC"))));
    EXPECT_EQ(solid.size(), QSize(12, 7));
    EXPECT_EQ(coloursOf(solid), QSet<QRgb>{qRgb(0x33, 0x66, 0xCC)});

    QImage gradient(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            gradient.setPixel(x, y, qRgb(x * 4, y * 4, 128));
    const QImage reduced = decoded(GifWriter::encode(gradient));
    ASSERT_EQ(reduced.size(), gradient.size());
    for (QRgb colour : coloursOf(reduced)) {
        EXPECT_EQ(qRed(colour) % 51, 0);
        EXPECT_EQ(qGreen(colour) % 51, 0);
        EXPECT_EQ(qBlue(colour) % 51, 0);
    }
    EXPECT_EQ(reduced.pixel(63, 0), qRgb(255, 0, 153));
}

// The end code follows the decoder's widening: once the table's next code reaches a power of
// two the end code takes one bit more (Qt's reader would not notice a narrow one).
TEST(GifWriterTest, EndCodeWidensWithTheTable)
{
    // Eleven indices whose ten neighbouring pairs are all new: codes 0 0 1 in 3 bits, the other
    // eight in 4 bits, entries 6 to 15, then the end code 5 in 5 bits.
    const QByteArray indices("\0\0\1\1\2\2\3\3\0\2\0", 11);
    EXPECT_EQ(lzwEncode(indices, 2).toHex(' '), QByteArray("04 12 22 33 20 50 00"));

    for (int length = 1; length < 700; ++length) {
        QImage strip(length, 1, QImage::Format_RGB32);
        for (int x = 0; x < length; ++x)
            strip.setPixel(x, 0, x % 3 == 0 ? qRgb(0, 0, 0) : x % 5 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        ASSERT_EQ(decoded(GifWriter::encode(strip)), strip) << length;
    }
}

// The command-line tool writes the picture it is asked for, labelled or not, and refuses bad
// arguments.
TEST(GifWriterTest, MakeGifTool)
{
    QTemporaryDir dir;
    const QString tool = TestFolders::binaryDir() + "/zelkor-make-gif";
    const auto run = [&](const QStringList &arguments) {
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished(30000);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };
    ASSERT_EQ(run({"30", "20", "#FF0000", dir.filePath("red.gif")}), 0);
    const QImage red = QImage(dir.filePath("red.gif")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(red.size(), QSize(30, 20));
    EXPECT_EQ(coloursOf(red), QSet<QRgb>{qRgb(255, 0, 0)});

    // A label keeps the picture to two colours: ink that stands out from the background.
    ASSERT_EQ(run({"80", "24", "#000080", dir.filePath("dark.gif"), "Home"}), 0);
    EXPECT_EQ(coloursOf(QImage(dir.filePath("dark.gif")).convertToFormat(QImage::Format_RGB32)),
              (QSet<QRgb>{qRgb(0, 0, 0x80), qRgb(255, 255, 255)}));
    ASSERT_EQ(run({"80", "24", "#FFFF00", dir.filePath("light.gif"), "Home"}), 0);
    EXPECT_EQ(coloursOf(QImage(dir.filePath("light.gif")).convertToFormat(QImage::Format_RGB32)),
              (QSet<QRgb>{qRgb(255, 255, 0), qRgb(0, 0, 0)}));

    const QStringList refused[] = {
        {},
        {"30", "20", "#FF0000"},
        {"0", "20", "#FF0000", dir.filePath("a.gif")},
        {"30", "x", "#FF0000", dir.filePath("a.gif")},
        {"30", "20", "#GG0000", dir.filePath("a.gif")},
    };
    for (const QStringList &arguments : refused)
        EXPECT_EQ(run(arguments), 2) << arguments.join(' ').toStdString();
    EXPECT_EQ(run({"30", "20", "#FF0000", dir.filePath("missing/a.gif")}), 1);
}
