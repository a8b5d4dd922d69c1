/*
 * Converts the game's twips to pixels, paints the shapes and names the area a tick can touch.
 * PongWindow takes movingParts before and after a change and repaints both, so old places are
 * cleared; the walls are left out because they stay put.
 */
#include "pong/PongPainting.h"

#include "pong/PongModel.h"
#include "widgets/Twips.h"

#include <QPainter>

namespace {
const QColor BorderWhite(0xFF, 0xFF, 0xFF);
const QColor PlayerOrange(0xFF, 0x80, 0x00);
const QColor ComputerBlue(0x80, 0x80, 0xFF);
const QColor BallGrey(0xC0, 0xC0, 0xC0);
const QColor WallHatch(0xC0, 0x00, 0x00);
const QColor WallBorder(0xFF, 0x80, 0x80);

QRect pixels(const PongShape &shape)
{
    return QRect(qRound(shape.left / TwipsPerPixel), qRound(shape.top / TwipsPerPixel),
                 qRound(shape.width / TwipsPerPixel), qRound(shape.height / TwipsPerPixel));
}

// A one-pixel border drawn inside the shape's own pixels, as the shape covers exactly those.
QRect outline(const QRect &shape)
{
    // A one-pixel pen makes drawRect cover one pixel more than the rectangle's width and height.
    return shape.adjusted(0, 0, -1, -1);
}

void rectangle(QPainter &painter, const PongShape &shape, const QBrush &fill, const QColor &border)
{
    painter.setPen(border);
    painter.setBrush(fill);
    painter.drawRect(outline(pixels(shape)));
}
} // namespace

namespace PongPainting {

void paint(QPainter &painter, const PongModel &game)
{
    const QBrush hatch(WallHatch, Qt::DiagCrossPattern);
    rectangle(painter, game.topWall, hatch, WallBorder);
    rectangle(painter, game.bottomWall, hatch, WallBorder);
    rectangle(painter, game.playerPaddle, PlayerOrange, BorderWhite);
    rectangle(painter, game.computerPaddle, ComputerBlue, BorderWhite);

    // Smoothing starts after the rectangles, which keeps their edges sharp.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(BorderWhite);
    painter.setBrush(BallGrey);
    // The half-pixel inset centres the pen on the outermost pixels, keeping the ball within its
    // square.
    painter.drawEllipse(QRectF(pixels(game.ball)).adjusted(0.5, 0.5, -0.5, -0.5));
}

QRegion movingParts(const PongModel &game)
{
    QRegion parts;
    for (const PongShape *shape : {&game.ball, &game.playerPaddle, &game.computerPaddle})
        parts += pixels(*shape).adjusted(-1, -1, 1, 1);
    return parts;
}

} // namespace PongPainting
