// Run under openbox, which frames its windows and reports the frame in _NET_FRAME_EXTENTS.
#include "pong/PongWindow.h"
#include "tests/support/XWindow.h"

#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// The window manager's frame around the window, as the X server and the window manager tell it.
QRect frameOnScreen(const QWidget *window)
{
    const QList<quint32> sides = XWindow::values(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    if (sides.size() != 4)
        return {};
    return XWindow::geometry(window).marginsAdded(
        QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3])));
}
} // namespace

// The game window's frame and inner area together make the outer size of 10215 x 6660 twips,
// centred on the screen.
TEST(PongFrameOnX, FrameAndInnerAreaMakeTheOuterSize)
{
    QPointer<PongWindow> game = new PongWindow;
    game->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
    const QSize outer(681, 444);
    QRect frame;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        frame = frameOnScreen(game);
        return frame.size() == outer;
    })) << "frame "
        << frame.width() << " x " << frame.height() << ", inner " << game->width() << " x " << game->height();
    EXPECT_GT(frame.height(), XWindow::geometry(game).height());
    const QPoint offCentre = frame.center() - game->screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 1) << offCentre.x() << ", " << offCentre.y();
    // The outer width that the game scores by.
    EXPECT_TRUE(QTest::qWaitFor([&] { return game->frameGeometry().size() == outer; }));
    delete game;
}
