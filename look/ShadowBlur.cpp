#include "look/ShadowBlur.h"

#include <cmath>
#include <vector>

namespace {
// One box blur of a run of values spaced step apart; outside the run counts as 0.
void boxRun(uchar *values, int count, qsizetype step, int box, std::vector<int> &scratch)
{
    scratch.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        scratch[size_t(i)] = values[i * step];
    const int width = 2 * box + 1;
    int sum = 0;
    for (int i = 0; i < box && i < count; ++i)
        sum += scratch[size_t(i)];
    for (int i = 0; i < count; ++i) {
        if (i + box < count)
            sum += scratch[size_t(i + box)];
        if (i - box - 1 >= 0)
            sum -= scratch[size_t(i - box - 1)];
        values[i * step] = uchar((sum + width / 2) / width);
    }
}
} // namespace

void blurMask(QImage &mask, int radius)
{
    if (radius <= 0 || mask.isNull())
        return;
    // Three boxes of width w blur as a Gaussian of variance 3 (w^2 - 1) / 12.
    const double sigma = radius / 2.0;
    const int box = std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    std::vector<int> scratch;
    const int width = mask.width();
    const int height = mask.height();
    const qsizetype line = mask.bytesPerLine();
    uchar *bits = mask.bits();
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxRun(bits + y * line, width, 1, box, scratch);
        for (int x = 0; x < width; ++x)
            boxRun(bits + x, height, line, box, scratch);
    }
}
