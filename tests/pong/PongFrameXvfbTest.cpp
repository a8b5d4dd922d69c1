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
// centred on the screen, unless the frame would leave less inside than the whole field down to the
// bottom wall's foot, 681 x 433 pixels: then the window grows by what the frame takes. The sizes
// are the X server's and the window manager's.
TEST(PongFrameOnX, FrameAndInnerAreaMakeTheOuterSize)
{
    QPointer<PongWindow> game = new PongWindow;
    game->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
    const QSize outer(681, 444);
    const QSize field(681, 433);
    QRect frame, inner;
    const auto wanted = [&] {
        return outer.expandedTo(field + frame.size() - inner.size());
    };
    EXPECT_TRUE(QTest::qWaitFor([&] {
        frame = frameOnScreen(game);
        inner = XWindow::geometry(game);
        return frame.isValid() && frame.size() == wanted();
    })) << "frame "
        << frame.width() << " x " << frame.height() << ", inner " << inner.width() << " x " << inner.height();
    EXPECT_GT(frame.height(), inner.height());
    EXPECT_GE(inner.width(), field.width());
    EXPECT_GE(inner.height(), field.height());
    const QPoint offCentre = frame.center() - game->screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 1) << offCentre.x() << ", " << offCentre.y();
    // The outer width that the game scores by.
    EXPECT_TRUE(QTest::qWaitFor([&] { return game->frameGeometry().size() == frame.size(); }));
    delete game;
}
