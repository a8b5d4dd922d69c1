#pragma once

#include <QImage>

// GIF pictures hold at most 256 colours, and a smooth drawing has more at its edges. Colours
// close to each other are grouped, as coarsely as needed to leave at most `colours` groups, and
// each group takes its most frequent colour: the flat colours of a drawing stay exact, its edges
// move a little, and the same picture always gives the same result. colours: 8 or more.
QImage withAtMostColours(const QImage &image, int colours);
