/*
 * Counts the colours of an image, groups them by the top bits of each channel, one bit coarser
 * each round until few enough groups remain, and gives each pixel its group's colour. The last
 * step must use the same bits as the final grouping, or its lookups would miss.
 */
#include "data/render/FewColours.h"

#include <QHash>

namespace {
using Counts = QHash<QRgb, qint64>;

// The group of a colour when each channel keeps its top `bits` bits.
quint32 groupOf(QRgb colour, int bits)
{
    // With 7 bits, 0x40 and 0x41 both become 0x20 and fall together.
    const int drop = 8 - bits;
    return quint32(qRed(colour) >> drop) << 16 | quint32(qGreen(colour) >> drop) << 8 |
           quint32(qBlue(colour) >> drop);
}

QHash<quint32, QRgb> mostFrequentPerGroup(const Counts &counts, int bits)
{
    QHash<quint32, QRgb> chosen;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        auto found = chosen.find(groupOf(it.key(), bits));
        if (found == chosen.end()) {
            chosen.insert(groupOf(it.key(), bits), it.key());
            continue;
        }
        const qint64 held = counts.value(*found);
        // QHash has no fixed order, so the lower value wins a tie to keep the result repeatable.
        if (it.value() > held || (it.value() == held && it.key() < *found))
            *found = it.key();
    }
    return chosen;
}
} // namespace

QImage withAtMostColours(const QImage &image, int colours)
{
    QImage result = image.convertToFormat(QImage::Format_RGB32);
    Counts counts;
    for (int y = 0; y < result.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(result.constScanLine(y));
        // RGB32 ignores the top byte; setting it keeps one colour from being counted as several.
        for (int x = 0; x < result.width(); ++x)
            ++counts[line[x] | 0xFF000000u];
    }
    if (counts.size() <= colours)
        return result;

    int bits = 7;
    QHash<quint32, QRgb> chosen = mostFrequentPerGroup(counts, bits);
    // One bit per channel leaves at most 8 groups, so the loop can stop there.
    while (chosen.size() > colours && bits > 1)
        chosen = mostFrequentPerGroup(counts, --bits);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = chosen.value(groupOf(line[x], bits));
    }
    return result;
}
