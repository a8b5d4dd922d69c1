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
    if (std::abs(value - std::trunc(value)) == 0.5)
        return 2 * std::round(value / 2);
    return nearest;
}

// A ball that meets a paddle below its centre goes further down, above it further up.
SaturatingInt16 deflected(SaturatingInt16 speedY, const PongShape &paddle, const PongShape &ball)
{
    const double sum = int(speedY) - (paddle.centreY() - ball.centreY()) * Deflection;
    return SaturatingInt16::fromWhole(roundHalfToEven(sum));
}

bool overlapsVertically(const PongShape &ball, const PongShape &paddle)
{
    return ball.bottom() >= paddle.Top && paddle.bottom() >= ball.Top;
}
} // namespace

void PongModel::newGame()
{
    BallSpeedX = -ServeSpeed;
    BallSpeedY = 0;
    PaddleStartTop = SaturatingInt16::fromWhole(roundHalfToEven(playerPaddle.Top));
    BallStartLeft = SaturatingInt16::fromWhole(roundHalfToEven(ball.Left));
    BallStartTop = SaturatingInt16::fromWhole(roundHalfToEven(ball.Top));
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
    playerPaddle.Top = y;
}

PongTick PongModel::step()
{
    PongTick tick;
    ball.Top += BallSpeedY;
    ball.Left += BallSpeedX;

    if (ball.bottom() >= bottomWall.Top) {
        ball.Top = bottomWall.Top - ball.Height;
        BallSpeedY = -BallSpeedY;
        tick.beep = true;
    } else if (topWall.bottom() >= ball.Top) {
        ball.Top = topWall.bottom();
        BallSpeedY = -BallSpeedY;
        tick.beep = true;
    }

    if (PaddleKeySpeed != 0)
        playerPaddle.Top += PaddleKeySpeed;
    keepBetweenWalls(playerPaddle);
    keepBetweenWalls(computerPaddle);

    // Only the ball's top is compared, so the paddle may end a tick inside a wall.
    if (ball.Top < computerPaddle.Top)
        computerPaddle.Top -= ComputerPaddleStep;
    else if (computerPaddle.bottom() < ball.Top)
        computerPaddle.Top += ComputerPaddleStep;

    if (playerPaddle.right() >= ball.Left && ball.Left >= float(playerPaddle.Left - playerPaddle.Width) &&
        overlapsVertically(ball, playerPaddle)) {
        BallSpeedY = deflected(BallSpeedY, playerPaddle, ball);
        tick.beep = true;
        ball.Left = playerPaddle.right();
        BallSpeedX = -BallSpeedX;
    }

    if (ball.right() >= computerPaddle.Left && computerPaddle.right() >= ball.Left &&
        overlapsVertically(ball, computerPaddle)) {
        BallSpeedY = deflected(BallSpeedY, computerPaddle, ball);
        tick.beep = true;
        ball.Left = computerPaddle.Left - ball.Width;
        BallSpeedX = -BallSpeedX;
    }

    if (ball.right() < 0) {
        serve(-ServeSpeed);
        ComputerScore += 1;
        tick.scored = true;
    } else if (ball.Left > OuterWidth) {
        serve(ServeSpeed);
        YourScore += 1;
        tick.scored = true;
    }
    return tick;
}

void PongModel::keepBetweenWalls(PongShape &paddle) const
{
    if (topWall.bottom() >= paddle.Top)
        paddle.Top = topWall.bottom();
    else if (paddle.bottom() >= bottomWall.Top)
        paddle.Top = bottomWall.Top - paddle.Height;
}

// The ball comes back level from the middle, toward the side that has just lost the point.
void PongModel::serve(int speedX)
{
    ball.Left = BallStartLeft;
    ball.Top = BallStartTop;
    playerPaddle.Top = PaddleStartTop;
    computerPaddle.Top = PaddleStartTop;
    BallSpeedX = speedX;
    BallSpeedY = 0;
}
