#pragma once

#include <QRegion>

class QPainter;
struct PongModel;

// Drawing the game in pixels from its places in twips.
namespace PongPainting {
void paint(QPainter &painter, const PongModel &game);
// The pixels of the shapes a tick can move: what must be repainted before and after it.
QRegion movingParts(const PongModel &game);
} // namespace PongPainting
