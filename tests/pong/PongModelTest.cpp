#include "pong/PongModel.h"

#include <gtest/gtest.h>

namespace {
PongModel loadedGame()
{
    PongModel game;
    game.newGame();
    return game;
}

enum class Paddle { Player, Computer };

PongShape &paddleOf(PongModel &game, Paddle paddle)
{
    return paddle == Paddle::Player ? game.playerPaddle : game.computerPaddle;
}

// Puts the ball where one tick's move brings it to left, top: inside the paddle's reach.
void ballArrivesAt(PongModel &game, float left, float top, int speedX, int speedY)
{
    game.BallSpeedX = speedX;
    game.BallSpeedY = speedY;
    game.ball.left = left - speedX;
    game.ball.top = top - speedY;
}
} // namespace

// newGame takes the restart places from the shapes, rounded to whole twips with halves to even.
TEST(PongLoad, StartValuesFromTheShapes)
{
    struct Row {
        float paddleTop, ballLeft, ballTop;
        int paddleStart, ballStartLeft, ballStartTop;
    };
    const Row rows[] = {
        {2760, 4920, 3120, 2760, 4920, 3120},
        {2760.5f, 4921.5f, 3120.25f, 2760, 4922, 3120},
        {2761.5f, 4920.75f, 3119.5f, 2762, 4921, 3120},
    };
    for (const Row &row : rows) {
        PongModel game;
        game.playerPaddle.top = row.paddleTop;
        game.ball.left = row.ballLeft;
        game.ball.top = row.ballTop;
        game.YourScore = 4;
        game.ComputerScore = 7;
        game.newGame();
        EXPECT_EQ(game.PaddleStartTop, row.paddleStart) << row.paddleTop;
        EXPECT_EQ(game.BallStartLeft, row.ballStartLeft) << row.ballLeft;
        EXPECT_EQ(game.BallStartTop, row.ballStartTop) << row.ballTop;
        EXPECT_EQ(game.BallSpeedX, -150);
        EXPECT_EQ(game.BallSpeedY, 0);
        EXPECT_EQ(game.YourScore, 0);
        EXPECT_EQ(game.ComputerScore, 0);
    }
}

// Without input the ball goes level between the centred paddles for ever, beeping at each hit.
TEST(PongRally, EndlessLevelRallyFromTheStart)
{
    PongModel game = loadedGame();
    int playerHits = 0;
    int computerHits = 0;
    for (int tick = 0; tick < 20000; ++tick) {
        const PongTick result = game.step();
        ASSERT_FALSE(result.scored) << "tick " << tick;
        ASSERT_EQ(game.ball.top, 3120) << "tick " << tick;
        ASSERT_EQ(game.BallSpeedY, 0) << "tick " << tick;
        ASSERT_EQ(game.playerPaddle.top, 2760) << "tick " << tick;
        ASSERT_EQ(game.computerPaddle.top, 2760) << "tick " << tick;
        if (result.beep) {
            if (game.BallSpeedX == 150) {
                ASSERT_EQ(game.ball.left, 735) << "tick " << tick;
                ++playerHits;
            } else {
                ASSERT_EQ(game.ball.left, 9225) << "tick " << tick;
                ++computerHits;
            }
        }
    }
    EXPECT_GT(playerHits, 100);
    EXPECT_GE(playerHits, computerHits);
    EXPECT_LE(playerHits - computerHits, 1);
    EXPECT_EQ(game.YourScore, 0);
    EXPECT_EQ(game.ComputerScore, 0);
}

// A hit turns the ball by 0.55 per twip between the centres, the sum rounded with halves to even.
TEST(PongHit, DeflectionFromTheCentres)
{
    struct Row {
        Paddle paddle;
        float ballBelowCentre;
        int speedYBefore, speedYAfter;
    };
    const Row rows[] = {
        {Paddle::Player, 100, 0, 55},
        {Paddle::Player, -10, 0, -6},
        {Paddle::Player, 10, 0, 6},
        {Paddle::Player, -30, 0, -16},
        {Paddle::Player, 10, 3, 8},
        {Paddle::Player, 0, 40, 40},
        {Paddle::Player, 615, 0, 338},
        {Paddle::Player, -615, 0, -338},
        {Paddle::Computer, 100, 0, 55},
        {Paddle::Computer, -10, 0, -6},
        {Paddle::Computer, 100, -20, 35},
        // In double precision 110 x 0.55 lies just above 60.5; in single precision it would be the tie.
        {Paddle::Player, 110, 0, 61},
        {Paddle::Computer, -110, 0, -61},
    };
    for (const Row &row : rows) {
        PongModel game = loadedGame();
        const bool player = row.paddle == Paddle::Player;
        const float paddleCentre = 2760 + 975.0f / 2;
        const float ballTop = paddleCentre + row.ballBelowCentre - 255.0f / 2;
        ballArrivesAt(game, player ? 600 : 9300, ballTop, player ? -150 : 150, row.speedYBefore);

        const PongTick result = game.step();
        EXPECT_EQ(game.BallSpeedY, row.speedYAfter)
            << (player ? "player " : "computer ") << row.ballBelowCentre;
        EXPECT_TRUE(result.beep);
        EXPECT_EQ(game.BallSpeedX, player ? 150 : -150);
        EXPECT_EQ(game.ball.left, player ? 735 : 9225);
    }
}

// A paddle returns the ball only while they touch; every edge counts once it reaches the other,
// compared as single-precision sums.
TEST(PongHit, ReachOfThePaddles)
{
    struct Row {
        Paddle paddle;
        float ballLeft, ballTop, paddleTop;
        bool hits;
    };
    const Row rows[] = {
        {Paddle::Player, 735, 3120, 2760, true},
        {Paddle::Player, 735.5f, 3120, 2760, false},
        {Paddle::Player, 225, 3120, 2760, true},
        {Paddle::Player, 224.5f, 3120, 2760, false},
        {Paddle::Player, 600, 2505, 2760, true},
        {Paddle::Player, 600, 2504.5f, 2760, false},
        {Paddle::Player, 600, 3735, 2760, true},
        {Paddle::Player, 600, 3735.5f, 2760, false},
        // 3121 + 3/4096 + 975 lies just short of the ball's top but rounds up to it in single precision.
        {Paddle::Player, 600, 4096.0009765625f, 3121.000732421875f, true},
        {Paddle::Computer, 9225, 3120, 2760, true},
        {Paddle::Computer, 9224.5f, 3120, 2760, false},
        {Paddle::Computer, 9735, 3120, 2760, true},
        {Paddle::Computer, 9735.5f, 3120, 2760, false},
    };
    for (const Row &row : rows) {
        PongModel game = loadedGame();
        const bool player = row.paddle == Paddle::Player;
        paddleOf(game, row.paddle).top = row.paddleTop;
        ballArrivesAt(game, row.ballLeft, row.ballTop, player ? -150 : 150, 0);

        const PongTick result = game.step();
        const int awayFromPaddle = player ? 150 : -150;
        EXPECT_EQ(game.BallSpeedX == awayFromPaddle, row.hits)
            << (player ? "player " : "computer ") << row.ballLeft << ", " << row.ballTop;
        EXPECT_EQ(result.beep, row.hits);
    }
}

// The ball bounces off a wall it reaches, is put back against it, and the tick beeps.
TEST(PongWalls, BallBouncesAtTops495And5865)
{
    struct Row {
        float top;
        int speedY;
        float topAfter;
        int speedYAfter;
        bool beep;
    };
    const Row rows[] = {
        {5800, 65, 5865, -65, true}, {5800, 64, 5864, 64, false},   {5800, 400, 5865, -400, true},
        {600, -105, 495, 105, true}, {600, -104, 496, -104, false}, {600, -400, 495, 400, true},
        {3120, 0, 3120, 0, false},
    };
    for (const Row &row : rows) {
        PongModel game = loadedGame();
        game.ball.left = 4920;
        game.ball.top = row.top;
        game.BallSpeedX = 0;
        game.BallSpeedY = row.speedY;

        const PongTick result = game.step();
        EXPECT_EQ(game.ball.top, row.topAfter) << row.top << " + " << row.speedY;
        EXPECT_EQ(game.BallSpeedY, row.speedYAfter) << row.top << " + " << row.speedY;
        EXPECT_EQ(result.beep, row.beep) << row.top << " + " << row.speedY;
    }
}

// Each tick puts both paddles back between the walls, tops 495 to 5145, wherever they were.
TEST(PongWalls, PaddlesKeptBetween495And5145)
{
    struct Row {
        Paddle paddle;
        float top;
        int keySpeed;
        float topAfter;
    };
    const Row rows[] = {
        {Paddle::Player, 0, 0, 495},       {Paddle::Player, 495, 0, 495},
        {Paddle::Player, 600, -150, 495},  {Paddle::Player, 5000, 0, 5000},
        {Paddle::Player, 5100, 150, 5145}, {Paddle::Player, 6660, 0, 5145},
        {Paddle::Player, -3000, 0, 495},   {Paddle::Computer, 245, 0, 495},
        {Paddle::Computer, 5395, 0, 5145}, {Paddle::Computer, 4000, 0, 4000},
    };
    for (const Row &row : rows) {
        PongModel game = loadedGame();
        paddleOf(game, row.paddle).top = row.top;
        game.PaddleKeySpeed = row.keySpeed;
        // The ball stands level with where the paddle ends, so the computer does not chase it.
        game.ball.left = 4920;
        game.ball.top = row.topAfter + 100;
        game.BallSpeedX = 0;

        game.step();
        EXPECT_EQ(paddleOf(game, row.paddle).top, row.topAfter)
            << (row.paddle == Paddle::Player ? "player " : "computer ") << row.top;
    }
}

// The computer's paddle chases the ball's top by 250 a tick and may stop inside a wall for one tick.
TEST(PongComputer, ChasesTheBallTop)
{
    struct Row {
        float paddleTop, ballTop, paddleTopAfter;
    };
    const Row rows[] = {
        {2760, 2759, 2510}, {2760, 2760, 2760}, {2760, 3735, 2760},
        {2760, 3736, 3010}, {600, 500, 350},    {4800, 5865, 5050},
    };
    for (const Row &row : rows) {
        PongModel game = loadedGame();
        game.computerPaddle.top = row.paddleTop;
        game.ball.left = 4920;
        game.ball.top = row.ballTop;
        game.BallSpeedX = 0;

        game.step();
        EXPECT_EQ(game.computerPaddle.top, row.paddleTopAfter) << row.paddleTop << " vs " << row.ballTop;
    }
    PongModel game = loadedGame();
    game.computerPaddle.top = 350;
    game.ball.left = 4920;
    game.ball.top = 1000;
    game.BallSpeedX = 0;
    game.step();
    EXPECT_EQ(game.computerPaddle.top, 495);
}

// Holding Up moves the paddle 150 a tick until the top wall stops it; releasing any key stops it.
TEST(PongKeys, HoldingUpRunsIntoTheTopWall)
{
    PongModel game = loadedGame();
    game.pressKey(PongModel::KeyUpArrow);
    for (int tick = 1; tick <= 20; ++tick) {
        game.step();
        ASSERT_EQ(game.playerPaddle.top, std::max(2760.0f - 150 * tick, 495.0f)) << "tick " << tick;
    }
    game.pressKey(PongModel::KeyDownArrow);
    game.step();
    EXPECT_EQ(game.playerPaddle.top, 645);
    game.releaseKey();
    game.step();
    game.step();
    EXPECT_EQ(game.playerPaddle.top, 645);
}

// Only the arrow keys set the paddle's key speed; another key leaves it as it was.
TEST(PongKeys, KeyDownSetsTheKeySpeed)
{
    struct Row {
        int keyCode, speedBefore, speedAfter;
    };
    const Row rows[] = {
        {PongModel::KeyUpArrow, 0, -150},
        {PongModel::KeyDownArrow, 0, 150},
        {PongModel::KeyUpArrow, 150, -150},
        {37, 150, 150},
        {39, -150, -150},
        {0, 0, 0},
    };
    for (const Row &row : rows) {
        PongModel game = loadedGame();
        game.PaddleKeySpeed = row.speedBefore;
        game.pressKey(row.keyCode);
        EXPECT_EQ(game.PaddleKeySpeed, row.speedAfter) << row.keyCode;
    }
}

// The paddle's top follows the pointer until the next tick brings it back between the walls.
TEST(PongMouse, PointerAtTheBottomIsUndoneByTheNextTick)
{
    PongModel game = loadedGame();
    game.movePaddleTo(6660);
    EXPECT_EQ(game.playerPaddle.top, 6660);
    game.step();
    EXPECT_EQ(game.playerPaddle.top, 5145);
    game.movePaddleTo(1234.5f);
    game.step();
    EXPECT_EQ(game.playerPaddle.top, 1234.5f);
}

// A point goes to the computer once the ball is fully out on the left, to the player once its left
// passes the window's outer width; both serve level from the middle toward the side that lost.
TEST(PongPoints, BothWaysOfScoringAndTheServe)
{
    struct Row {
        float ballLeftAfterMove;
        int speedX;
        float outerWidth;
        int yourScore, computerScore;
    };
    const Row rows[] = {
        {-255, -150, 10215, 0, 0}, {-256, -150, 10215, 0, 1}, {-255.5f, -150, 10215, 0, 1},
        {10215, 150, 10215, 0, 0}, {10216, 150, 10215, 1, 0}, {10215.5f, 150, 10215, 1, 0},
        {10216, 150, 12000, 0, 0}, {12001, 150, 12000, 1, 0},
    };
    for (const Row &row : rows) {
        PongModel game = loadedGame();
        game.OuterWidth = row.outerWidth;
        game.YourScore = 3;
        game.ComputerScore = 5;
        game.playerPaddle.top = 600;
        game.computerPaddle.top = 4000;
        ballArrivesAt(game, row.ballLeftAfterMove, 1500, row.speedX, 40);

        const PongTick result = game.step();
        const bool scored = row.yourScore + row.computerScore > 0;
        const auto where = ::testing::Message() << row.ballLeftAfterMove << " in " << row.outerWidth;
        EXPECT_EQ(result.scored, scored) << where;
        EXPECT_EQ(game.YourScore, 3 + row.yourScore) << where;
        EXPECT_EQ(game.ComputerScore, 5 + row.computerScore) << where;
        if (!scored)
            continue;
        EXPECT_EQ(game.ball.left, 4920) << where;
        EXPECT_EQ(game.ball.top, 3120) << where;
        EXPECT_EQ(game.playerPaddle.top, 2760) << where;
        EXPECT_EQ(game.computerPaddle.top, 2760) << where;
        EXPECT_EQ(game.BallSpeedY, 0) << where;
        EXPECT_EQ(game.BallSpeedX, row.computerScore ? -150 : 150) << where;
    }
}

// A missed ball from the start gives the computer its point when the ball's left passes -255.
TEST(PongPoints, UntouchedServeScoresForTheComputer)
{
    PongModel game = loadedGame();
    game.movePaddleTo(495);
    game.pressKey(PongModel::KeyUpArrow);
    int ticks = 0;
    while (!game.step().scored && ticks < 1000)
        ++ticks;
    EXPECT_EQ(ticks + 1, 35);
    EXPECT_EQ(game.ComputerScore, 1);
    EXPECT_EQ(game.YourScore, 0);
}

// Scores and speeds stop at the 16-bit limits instead of wrapping round.
TEST(PongSaturation, ScoresAndSpeedsStopAtTheirLimits)
{
    PongModel player = loadedGame();
    player.YourScore = 32767;
    ballArrivesAt(player, 10216, 1500, 150, 0);
    EXPECT_TRUE(player.step().scored);
    EXPECT_EQ(player.YourScore, 32767);

    PongModel computer = loadedGame();
    computer.ComputerScore = 32767;
    ballArrivesAt(computer, -256, 1500, -150, 0);
    EXPECT_TRUE(computer.step().scored);
    EXPECT_EQ(computer.ComputerScore, 32767);

    PongModel bounce = loadedGame();
    bounce.ball.left = 4920;
    bounce.BallSpeedX = 0;
    bounce.BallSpeedY = -32768;
    EXPECT_TRUE(bounce.step().beep);
    EXPECT_EQ(bounce.ball.top, 495);
    EXPECT_EQ(bounce.BallSpeedY, 32767);
}

// The 16-bit value clamps every change at its limits.
TEST(PongSaturation, SaturatingArithmetic)
{
    struct Row {
        int start, step, expected;
    };
    const Row rows[] = {
        {32767, 1, 32767}, {32760, 100, 32767}, {-32768, -1, -32768}, {-32700, -338, -32768},
        {0, 1, 1},         {-5, 3, -2},         {100000, 0, 32767},   {-100000, 0, -32768},
    };
    for (const Row &row : rows) {
        SaturatingInt16 value = row.start;
        value += row.step;
        EXPECT_EQ(value, row.expected) << row.start << " + " << row.step;
    }
    EXPECT_EQ(SaturatingInt16(-SaturatingInt16(-32768)), 32767);
    EXPECT_EQ(SaturatingInt16::fromWhole(40000.0), 32767);
    EXPECT_EQ(SaturatingInt16::fromWhole(-40000.0), -32768);
    EXPECT_EQ(SaturatingInt16::fromWhole(-338.0), -338);
}
