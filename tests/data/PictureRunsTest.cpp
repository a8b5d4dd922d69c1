#include "data/PictureRuns.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {
// Flat colours with smooth edges, as the window's background has, and one row where every pixel
// differs from the next.
QImage drawing(bool opaque)
{
    QImage image(37, 23, QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? QColor(0x10, 0x20, 0x60) : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xFF, 0x80, 0x00));
    painter.drawEllipse(QRectF(3.5, 2.5, 20, 15));
    painter.end();
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, 20, qRgb(x * 7, 255 - x, x));
    return image;
}

struct Part {
    const char *what;
    QRect rect;
};

const Part Parts[] = {
    {"the whole picture", {0, 0, 37, 23}},
    {"one pixel in a corner", {36, 22, 1, 1}},
    {"a piece across runs and edges", {5, 4, 17, 9}},
    {"the row of all different pixels", {0, 20, 37, 1}},
    {"a piece ending inside a run", {1, 0, 2, 23}},
};
} // namespace

// Any part of a picture comes back from its runs pixel for pixel, with and without transparency.
TEST(PictureRuns, GiveBackEveryPart)
{
    for (const bool opaque : {true, false}) {
        const QImage image = drawing(opaque);
        const std::optional<PictureRuns> runs = PictureRuns::read(PictureRuns::pack(image), image.size());
        ASSERT_TRUE(runs);
        EXPECT_EQ(runs->opaque(), opaque);
        for (const Part &part : Parts) {
            SCOPED_TRACE(std::string(part.what) + (opaque ? ", opaque" : ", transparent"));
            const QImage pixels = runs->pixels(part.rect);
            EXPECT_EQ(pixels.format(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied), image.copy(part.rect));
        }
    }
}

// A part reaching past the picture gives only what lies inside it.
TEST(PictureRuns, ClipPartsToThePicture)
{
    const QImage image = drawing(true);
    const std::optional<PictureRuns> runs = PictureRuns::read(PictureRuns::pack(image), image.size());
    ASSERT_TRUE(runs);
    EXPECT_EQ(runs->pixels({30, 20, 50, 50}).size(), QSize(7, 3));
    EXPECT_TRUE(runs->pixels({40, 0, 5, 5}).isNull());
}

// Bytes that are not the runs of a picture of that size are refused, never read past their end.
TEST(PictureRuns, RefuseWhatIsNotRunsOfThatSize)
{
    const QImage image = drawing(true);
    const QByteArray good = PictureRuns::pack(image);
    QByteArray otherWord = good;
    otherWord.replace(0, 4, "RGBX");
    QByteArray runPastTheEnd = good;
    const quint32 tooMany = 1u << 30;
    runPastTheEnd.replace(4 + 4 * image.height(), 4, reinterpret_cast<const char *>(&tooMany), 4);
    const struct {
        const char *what;
        QByteArray bytes;
        QSize size;
    } cases[] = {
        {"another format word", otherWord, image.size()},
        {"cut short", good.first(good.size() - 8), image.size()},
        {"rows of another width", good, {36, 23}},
        {"more rows than there are", good, {37, 24}},
        {"a row reaching past the runs", runPastTheEnd, image.size()},
        {"nothing", QByteArray(), image.size()},
    };
    for (const auto &bad : cases) {
        SCOPED_TRACE(bad.what);
        EXPECT_FALSE(PictureRuns::read(bad.bytes, bad.size));
    }
}
