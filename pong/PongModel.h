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
    // Key codes of the arrow keys, as the game's KeyDown knows them.
    static constexpr int KeyUpArrow = 38;
    static constexpr int KeyDownArrow = 40;
    static constexpr float WindowOuterWidth = 10215;
    static constexpr float WindowOuterHeight = 6660;

    PongShape shpPlayer1{480, 2760, 255, 975};
    PongShape shpPlayer2{9480, 2760, 255, 975};
    PongShape shpBall{4920, 3120, 255, 255};
    PongShape shpWallTop{0, 120, 10215, 375};
    PongShape shpWallBottom{0, 6120, 10215, 375};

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

    void Load();
    void KeyDown(int keyCode);
    void KeyUp();
    void MouseMove(float y);
    PongTick Tick();

private:
    void keepBetweenWalls(PongShape &paddle) const;
    void serve(int speedX);
};
