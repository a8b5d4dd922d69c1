#pragma once

#include "pong/PongShape.h"
#include "pong/SaturatingInt16.h"

// What one tick changed that the window must show or sound.
struct PongTick {
    bool beep = false;
    bool scored = false;
};

// The Pong game without a window: the shapes in twips, the eight state values and the
// reactions to the window's events. The window draws it and sounds its beeps.
struct PongModel {
    // Key codes of the arrow keys, as pressKey knows them.
    static constexpr int KeyUpArrow = 38;
    static constexpr int KeyDownArrow = 40;
    static constexpr float WindowOuterWidth = 10215;
    static constexpr float WindowOuterHeight = 6660;

    PongShape playerPaddle{480, 2760, 255, 975};
    PongShape computerPaddle{9480, 2760, 255, 975};
    PongShape ball{4920, 3120, 255, 255};
    PongShape topWall{0, 120, 10215, 375};
    PongShape bottomWall{0, 6120, 10215, 375};

    SaturatingInt16 BallSpeedY;
    SaturatingInt16 BallSpeedX;
    SaturatingInt16 PaddleKeySpeed;
    SaturatingInt16 PaddleStartTop;
    SaturatingInt16 BallStartTop;
    SaturatingInt16 BallStartLeft;
    SaturatingInt16 YourScore;
    SaturatingInt16 ComputerScore;

    // The game window's width frame included: the ball must pass it for the player to score.
    float OuterWidth = WindowOuterWidth;

    void newGame();
    void pressKey(int keyCode);
    void releaseKey();
    void movePaddleTo(float y);
    PongTick step();

private:
    void keepBetweenWalls(PongShape &paddle) const;
    void serve(int speedX);
};
