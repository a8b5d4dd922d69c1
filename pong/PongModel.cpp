/*
 * Runs the game in ticks: key and mouse events leave a speed or a paddle place behind, and step
 * applies them. Within a step the ball moves first, then come the walls, the paddles, the hits and
 * at last the score, each working on places the earlier ones corrected. newGame must run before
 * the first step, because serve puts the shapes back to the places it records.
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
    const double nearest = std::round(value);
    // An exact half is halved, rounded and doubled: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2
    // * round(1.75) = 4.
    if (std::abs(value - std::trunc(value)) == 0.5)
        return 2 * std::round(value / 2);
    return nearest;
}

// A ball that meets a paddle below its centre goes further down, above it further up.
SaturatingInt16 deflected(SaturatingInt16 speedY, const PongShape &paddle, const PongShape &ball)
{
    // A ball centre 200 twips below the paddle's adds 200 * 0.55 = 110 to the speed; level centres
    // leave it unchanged.
    const double sum = int(speedY) - (paddle.centreY() - ball.centreY()) * Deflection;
    return SaturatingInt16::fromWhole(roundHalfToEven(sum));
}

bool overlapsVertically(const PongShape &ball, const PongShape &paddle)
{
    return ball.bottom() >= paddle.top && paddle.bottom() >= ball.top;
}
} // namespace

void PongModel::newGame()
{
    BallSpeedX = -ServeSpeed;
    BallSpeedY = 0;
    // The start places are read from the shapes as they stand, not reset, so the shapes must be in
    // their opening places here.
    PaddleStartTop = SaturatingInt16::fromWhole(roundHalfToEven(playerPaddle.top));
    BallStartLeft = SaturatingInt16::fromWhole(roundHalfToEven(ball.left));
    BallStartTop = SaturatingInt16::fromWhole(roundHalfToEven(ball.top));
    YourScore = 0;
    ComputerScore = 0;
}

void PongModel::pressKey(int keyCode)
{
    if (keyCode == KeyUpArrow)
        PaddleKeySpeed = -PaddleKeyStep;
    else if (keyCode == KeyDownArrow)
        PaddleKeySpeed = PaddleKeyStep;
}

void PongModel::releaseKey()
{
    PaddleKeySpeed = 0;
}

void PongModel::movePaddleTo(float y)
{
    // The place is taken unchecked; the next step brings it back between the walls.
    playerPaddle.top = y;
}

PongTick PongModel::step()
{
    PongTick tick;
    ball.top += BallSpeedY;
    ball.left += BallSpeedX;

    if (ball.bottom() >= bottomWall.top) {
        ball.top = bottomWall.top - ball.height;
        BallSpeedY = -BallSpeedY;
        tick.beep = true;
    } else if (topWall.bottom() >= ball.top) {
        ball.top = topWall.bottom();
        BallSpeedY = -BallSpeedY;
        tick.beep = true;
    }

    if (PaddleKeySpeed != 0)
        playerPaddle.top += PaddleKeySpeed;
    keepBetweenWalls(playerPaddle);
    keepBetweenWalls(computerPaddle);

    // Only the ball's top is compared, so the paddle may end a tick inside a wall.
    if (ball.top < computerPaddle.top)
        computerPaddle.top -= ComputerPaddleStep;
    else if (computerPaddle.bottom() < ball.top)
        computerPaddle.top += ComputerPaddleStep;

    // The ball's left edge may be up to one paddle width behind the paddle, from 225 to 735 at the
    // opening places. Further left it has passed and can't be hit back.
    if (playerPaddle.right() >= ball.left && ball.left >= float(playerPaddle.left - playerPaddle.width) &&
        overlapsVertically(ball, playerPaddle)) {
        BallSpeedY = deflected(BallSpeedY, playerPaddle, ball);
        tick.beep = true;
        ball.left = playerPaddle.right();
        BallSpeedX = -BallSpeedX;
    }

    if (ball.right() >= computerPaddle.left && computerPaddle.right() >= ball.left &&
        overlapsVertically(ball, computerPaddle)) {
        BallSpeedY = deflected(BallSpeedY, computerPaddle, ball);
        tick.beep = true;
        ball.left = computerPaddle.left - ball.width;
        BallSpeedX = -BallSpeedX;
    }

    if (ball.right() < 0) {
        serve(-ServeSpeed);
        ComputerScore += 1;
        tick.scored = true;
    } else if (ball.left > OuterWidth) {
        serve(ServeSpeed);
        YourScore += 1;
        tick.scored = true;
    }
    return tick;
}

void PongModel::keepBetweenWalls(PongShape &paddle) const
{
    // With the opening sizes the paddle's top stays from 120 + 375 = 495 to 6120 - 975 = 5145.
    if (topWall.bottom() >= paddle.top)
        paddle.top = topWall.bottom();
    else if (paddle.bottom() >= bottomWall.top)
        paddle.top = bottomWall.top - paddle.height;
}

// The ball comes back level from the middle, toward the side that has just lost the point.
void PongModel::serve(int speedX)
{
    ball.left = BallStartLeft;
    ball.top = BallStartTop;
    playerPaddle.top = PaddleStartTop;
    computerPaddle.top = PaddleStartTop;
    BallSpeedX = speedX;
    BallSpeedY = 0;
}
