#include "data/render/FewColours.h"

#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {
QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// A different colour at every pixel: red and green follow the place, blue the row.
QImage shades(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgb(x % 256, (x / 256 * 64 + y * 4) % 256, y * 255 / std::max(1, height - 1)));
    return image;
}

int largestChannelError(const QImage &original, const QImage &reduced)
{
    int largest = 0;
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x) {
            const QRgb a = original.pixel(x, y), b = reduced.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    return largest;
}
} // namespace

// A picture that has few enough colours already comes back pixel for pixel.
TEST(FewColours, KeepsAPictureWithFewColoursExactly)
{
    QImage flat(40, 30, QImage::Format_RGB32);
    flat.fill(qRgb(0xFF, 0x80, 0x00));
    for (int x = 0; x < 40; ++x)
        flat.setPixel(x, x % 30, qRgb(x, 0, 0x80));
    EXPECT_EQ(withAtMostColours(flat, 256), flat);
}

// A picture with too many colours comes back with at most that many, each pixel near its own.
TEST(FewColours, ReducesARichPictureToNearColours)
{
    const struct {
        int width, height, colours, largestError;
    } cases[] = {
        {257, 1, 256, 1},  // one colour too many: neighbours merge
        {64, 64, 256, 15}, // 4096 colours
        {120, 90, 64, 63}, // 10800 colours into few
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(testing::Message() << row.width << " x " << row.height << " into " << row.colours);
        const QImage original = shades(row.width, row.height);
        const QImage reduced = withAtMostColours(original, row.colours);
        ASSERT_EQ(reduced.size(), original.size());
        EXPECT_LE(coloursOf(reduced).size(), row.colours);
        EXPECT_LE(largestChannelError(original, reduced), row.largestError);
        EXPECT_EQ(withAtMostColours(original, row.colours), reduced);
    }
}

// A flat drawing with smooth edges keeps its flat colours exactly; only edge pixels move.
TEST(FewColours, KeepsTheFlatColoursOfASmoothDrawing)
{
    QImage drawing(140, 32, QImage::Format_RGB32);
    drawing.fill(qRgb(0x00, 0x00, 0x80));
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xFF, 0xC0, 0x80), 1.5));
    painter.setBrush(QColor(0xFF, 0x80, 0x00));
    painter.drawRoundedRect(QRectF(2, 2, 136, 28), 7, 7);
    painter.setBrush(Qt::NoBrush);
    const QColor inks[] = {QColor(0x00, 0x00, 0x80), QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0x00)};
    for (int ring = 0; ring < 60; ++ring) {
        painter.setPen(QPen(inks[ring % 3], 0.7));
        painter.drawEllipse(QPointF(60 + ring * 0.37, 16), 3 + ring * 0.3, 2 + ring * 0.17);
    }
    painter.end();
    ASSERT_GT(coloursOf(drawing).size(), 256);

    const QImage reduced = withAtMostColours(drawing, 256);
    EXPECT_LE(coloursOf(reduced).size(), 256);
    for (const QPoint place : {QPoint(0, 0), QPoint(139, 31), QPoint(20, 16), QPoint(130, 16)})
        EXPECT_EQ(reduced.pixel(place), drawing.pixel(place)) << place.x() << "," << place.y();
}
