/*
 * Runs the game one tick at a time: the ball moves, bounces off walls, the paddles move, then
 * paddle hits and points are settled. Key and mouse events only store a speed or a place, which
 * the next Tick uses. Load has to run first, because it records the start places that each serve
 * returns to.
 */
#include "pong/PongModel.h"

#include <cmath>

namespace {
constexpr int ServeSpeed = 150;
constexpr int PaddleKeyStep = 150;
constexpr int ComputerPaddleStep = 250;
constexpr double Deflection = 0.55;

// Whole numbers from the game's arithmetic round to the nearest, halves to the even one.
double roundHalfToEven(double value)
{
    // std::round takes halves away from zero, so they are handled apart: 2.5 gives 2 * round(1.25)
    // = 2, and 3.5 gives 2 * round(1.75) = 4.
    const double nearest = std::round(value);
    if (std::abs(value - std::trunc(value)) == 0.5)
        return 2 * std::round(value / 2);
    return nearest;
}

// A ball that meets a paddle below its centre goes further down, above it further up.
SaturatingInt16 deflected(SaturatingInt16 speedY, const PongShape &paddle, const PongShape &ball)
{
    // A level ball whose centre is 100 twips below the paddle's gets 0 - (-100 * 0.55) = 55, which
    // is downward.
    const double sum = int(speedY) - (paddle.centreY() - ball.centreY()) * Deflection;
    return SaturatingInt16::fromWhole(roundHalfToEven(sum));
}

bool overlapsVertically(const PongShape &ball, const PongShape &paddle)
{
    return ball.bottom() >= paddle.Top && paddle.bottom() >= ball.Top;
}
} // namespace

void PongModel::Load()
{
    BallSpeedX = -ServeSpeed;
    BallSpeedY = 0;
    // The start places are read from where the shapes stand now, so Load moves nothing itself.
    PaddleStartTop = SaturatingInt16::fromWhole(roundHalfToEven(shpPlayer1.Top));
    BallStartLeft = SaturatingInt16::fromWhole(roundHalfToEven(shpBall.Left));
    BallStartTop = SaturatingInt16::fromWhole(roundHalfToEven(shpBall.Top));
    YourScore = 0;
    ComputerScore = 0;
}

void PongModel::KeyDown(int keyCode)
{
    // The speed holds over the following ticks until KeyUp; any other key leaves it as it is.
    if (keyCode == KeyUpArrow)
        PaddleKeySpeed = -PaddleKeyStep;
    else if (keyCode == KeyDownArrow)
        PaddleKeySpeed = PaddleKeyStep;
}

void PongModel::KeyUp()
{
    PaddleKeySpeed = 0;
}

void PongModel::MouseMove(float y)
{
    shpPlayer1.Top = y;
}

PongTick PongModel::Tick()
{
    PongTick tick;
    shpBall.Top += BallSpeedY;
    shpBall.Left += BallSpeedX;

    if (shpBall.bottom() >= shpWallBottom.Top) {
        shpBall.Top = shpWallBottom.Top - shpBall.Height;
        // The negation is done in int and then clamped, so -32768 becomes 32767 instead of
        // overflowing.
        BallSpeedY = -BallSpeedY;
        tick.beep = true;
    } else if (shpWallTop.bottom() >= shpBall.Top) {
        shpBall.Top = shpWallTop.bottom();
        BallSpeedY = -BallSpeedY;
        tick.beep = true;
    }

    if (PaddleKeySpeed != 0)
        shpPlayer1.Top += PaddleKeySpeed;
    // This also brings back a paddle that MouseMove, which checks nothing, has put beyond a wall.
    keepBetweenWalls(shpPlayer1);
    keepBetweenWalls(shpPlayer2);

    // Only the ball's top is compared, so the paddle may end a tick inside a wall.
    if (shpBall.Top < shpPlayer2.Top)
        shpPlayer2.Top -= ComputerPaddleStep;
    else if (shpPlayer2.bottom() < shpBall.Top)
        shpPlayer2.Top += ComputerPaddleStep;

    // With the paddle at 480 and 255 wide, the ball's left edge counts as a hit from 225 to 735. A
    // ball further left has passed the paddle and goes on to the edge.
    if (shpPlayer1.right() >= shpBall.Left && shpBall.Left >= float(shpPlayer1.Left - shpPlayer1.Width) &&
        overlapsVertically(shpBall, shpPlayer1)) {
        BallSpeedY = deflected(BallSpeedY, shpPlayer1, shpBall);
        tick.beep = true;
        shpBall.Left = shpPlayer1.right();
        BallSpeedX = -BallSpeedX;
    }

    if (shpBall.right() >= shpPlayer2.Left && shpPlayer2.right() >= shpBall.Left &&
        overlapsVertically(shpBall, shpPlayer2)) {
        BallSpeedY = deflected(BallSpeedY, shpPlayer2, shpBall);
        tick.beep = true;
        // The ball is set flush against the paddle, at 9480 - 255 = 9225, so its next step leads
        // away from it.
        shpBall.Left = shpPlayer2.Left - shpBall.Width;
        BallSpeedX = -BallSpeedX;
    }

    // A point needs the whole ball outside: its right edge below 0, or its left edge beyond
    // OuterWidth.
    if (shpBall.right() < 0) {
        serve(-ServeSpeed);
        ComputerScore += 1;
        tick.scored = true;
    } else if (shpBall.Left > OuterWidth) {
        serve(ServeSpeed);
        YourScore += 1;
        tick.scored = true;
    }
    return tick;
}

void PongModel::keepBetweenWalls(PongShape &paddle) const
{
    if (shpWallTop.bottom() >= paddle.Top)
        paddle.Top = shpWallTop.bottom();
    else if (paddle.bottom() >= shpWallBottom.Top)
        paddle.Top = shpWallBottom.Top - paddle.Height;
}

// The ball comes back level from the middle, toward the side that has just lost the point.
void PongModel::serve(int speedX)
{
    shpBall.Left = BallStartLeft;
    shpBall.Top = BallStartTop;
    shpPlayer1.Top = PaddleStartTop;
    // Both paddles return to the height recorded from the player's paddle.
    shpPlayer2.Top = PaddleStartTop;
    BallSpeedX = speedX;
    BallSpeedY = 0;
}
