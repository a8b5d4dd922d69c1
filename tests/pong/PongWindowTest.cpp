#include "pong/PongWindow.h"
#include "tests/support/FindControl.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
// The window deletes itself when closed, as a finished game does.
struct ShownGame {
    QPointer<PongWindow> window = new PongWindow;

    ShownGame()
    {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    ~ShownGame() { delete window; }
};
} // namespace

// The game opens under its caption at an outer size of 681 x 444 pixels, or larger by what a frame
// takes from the field's 681 x 433, with both scores at 0 and its clock running.
TEST(PongWindow, OpensWithCaptionSizeAndScores)
{
    ShownGame game;
    EXPECT_EQ(game.window->windowTitle(), "Pong Game - RELAX!");
    const QMargins frame = game.window->windowHandle()->frameMargins();
    EXPECT_EQ(game.window->frameGeometry().size(), QSize(681, 444).expandedTo(QSize(681, 433).grownBy(frame)));
    EXPECT_GE(game.window->width(), 681);
    EXPECT_GE(game.window->height(), 433);
    EXPECT_EQ(findControl<QLabel>(game.window, "Lbl_Your_Score")->text(), "0");
    EXPECT_EQ(findControl<QLabel>(game.window, "Lbl_Computer_Score")->text(), "0");
    EXPECT_TRUE(findControl<QTimer>(game.window, "Timer1")->isActive());
    EXPECT_EQ(findControl<QTimer>(game.window, "Timer1")->timerType(), Qt::PreciseTimer);
}

// Holding the Up arrow moves the player's paddle up tick by tick, through the desktop's repeats;
// releasing any key stops it.
TEST(PongWindow, ArrowKeyMovesThePaddle)
{
    ShownGame game;
    QTest::keyPress(game.window, Qt::Key_Up);
    EXPECT_EQ(game.window->game().PaddleKeySpeed, -150);
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.window->game().playerPaddle.top < 2760; }));
    QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(game.window, &repeatedRelease);
    EXPECT_EQ(game.window->game().PaddleKeySpeed, -150);
    QTest::keyRelease(game.window, Qt::Key_Left);
    EXPECT_EQ(game.window->game().PaddleKeySpeed, 0);
    QTest::keyPress(game.window, Qt::Key_Down);
    EXPECT_EQ(game.window->game().PaddleKeySpeed, 150);
}

// The pointer over the game area places the paddle's top; over a score label it does nothing.
TEST(PongWindow, MouseOverTheGameAreaOnly)
{
    ShownGame game;
    findControl<QTimer>(game.window, "Timer1")->stop();
    QTest::mouseMove(game.window, QPoint(300, 100));
    EXPECT_EQ(game.window->game().playerPaddle.top, 1500);
    QTest::mouseMove(game.window, findControl<QLabel>(game.window, "Lbl_Your_Score")->geometry().center());
    EXPECT_EQ(game.window->game().playerPaddle.top, 1500);
}

// Closing the window ends the game: the window and its clock are gone.
TEST(PongWindow, ClosingDestroysTheGame)
{
    QPointer<PongWindow> window = new PongWindow;
    window->show();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}
