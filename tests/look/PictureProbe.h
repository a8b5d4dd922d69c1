#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

// Readings of drawn pictures for the tests: sizes in pixels of the picture itself.
namespace PictureProbe {

// The picture halved by averaging each 2 x 2 block of premultiplied pixels.
inline QImage halved(const QImage &picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage half(source.width() / 2, source.height() / 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = source.pixel(2 * x + dx, 2 * y + dy);
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
                }
            half.setPixel(x, y, qRgba((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4, (sum[3] + 2) / 4));
        }
    return half;
}

// The mean difference of two pictures' channels, 0 to 255, premultiplied.
inline double meanDifference(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * first.width() * first.height());
}

// How much of the ink colour a pixel holds over the ground, 0 to 1.
inline double inkShare(QRgb pixel, QRgb ground, QRgb ink)
{
    double along = 0;
    double length = 0;
    const int groundChannels[3] = {qRed(ground), qGreen(ground), qBlue(ground)};
    const int inkChannels[3] = {qRed(ink), qGreen(ink), qBlue(ink)};
    const int pixelChannels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    for (int i = 0; i < 3; ++i) {
        along += double(pixelChannels[i] - groundChannels[i]) * (inkChannels[i] - groundChannels[i]);
        length += double(inkChannels[i] - groundChannels[i]) * (inkChannels[i] - groundChannels[i]);
    }
    return std::clamp(along / length, 0.0, 1.0);
}

// The ink's box to a fraction of a pixel: an edge column or row that the ink covers only in part
// moves the edge inwards by the part it leaves.
inline QRectF inkBox(const QImage &picture, QRgb ground, QRgb ink)
{
    // Laid over the ground, so that what is transparent counts as no ink.
    QImage image(picture.size(), QImage::Format_ARGB32);
    image.fill(ground);
    {
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), picture);
    }
    std::vector<double> columns(size_t(image.width()), 0.0);
    std::vector<double> rows(size_t(image.height()), 0.0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double share = inkShare(image.pixel(x, y), ground, ink);
            columns[size_t(x)] = std::max(columns[size_t(x)], share);
            rows[size_t(y)] = std::max(rows[size_t(y)], share);
        }
    const auto edges = [](const std::vector<double> &shares) {
        constexpr double Faint = 0.02;
        const auto first = std::find_if(shares.begin(), shares.end(), [](double s) { return s > Faint; });
        const auto last = std::find_if(shares.rbegin(), shares.rend(), [](double s) { return s > Faint; });
        if (first == shares.end())
            return std::pair<double, double>(0, 0);
        const double begin = double(first - shares.begin()) + (1 - *first);
        const double end = double(shares.rend() - last) - (1 - *last);
        return std::pair<double, double>(begin, end);
    };
    const auto [left, right] = edges(columns);
    const auto [top, bottom] = edges(rows);
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}
} // namespace PictureProbe
