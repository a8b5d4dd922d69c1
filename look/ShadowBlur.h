#pragma once

#include <QImage>

// A blur of an 8-bit mask (Format_Alpha8) in place: three box blurs across and three down, which
// come within a few percent of a Gaussian of the given radius (its standard deviation half of it).
// Integer sums only, so the same mask gives the same bytes everywhere.
void blurMask(QImage &mask, int radius);
