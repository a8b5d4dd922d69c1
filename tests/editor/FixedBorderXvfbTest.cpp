// Run under openbox: what the main window and the colour window ask of the window manager, and
// what it offers them.
#include "tests/colour/ColourWindowFixture.h"
#include "tests/support/XWindow.h"

#include <QSignalSpy>
#include <QWindow>

namespace {
// _MOTIF_WM_HINTS: flags, functions, decorations.
constexpr quint32 UseFunctions = 1, UseDecorations = 2;
constexpr quint32 FunctionMove = 4, FunctionClose = 32;
constexpr quint32 DecorBorder = 2, DecorTitle = 8, DecorMenu = 16;
// WM_NORMAL_HINTS: flags, then x, y, width, height, then the minimum and maximum sizes.
constexpr quint32 MinimumSize = 16, MaximumSize = 32;

void expectFixedSingleBorder(const QWidget *window)
{
    // Set once openbox has taken the window in.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !XWindow::atomNames(window, "_NET_WM_ALLOWED_ACTIONS").isEmpty(); }));
    const QList<quint32> motif = XWindow::values(window, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3);
    EXPECT_EQ(motif[0], UseFunctions | UseDecorations);
    EXPECT_EQ(motif[1], FunctionMove | FunctionClose);
    EXPECT_EQ(motif[2], DecorBorder | DecorTitle | DecorMenu);

    const QList<quint32> sizes = XWindow::values(window, "WM_NORMAL_HINTS");
    ASSERT_GE(sizes.size(), 9);
    EXPECT_EQ(sizes[0] & (MinimumSize | MaximumSize), MinimumSize | MaximumSize);
    const QSize size = XWindow::geometry(window).size();
    EXPECT_EQ(QSize(int(sizes[5]), int(sizes[6])), size);
    EXPECT_EQ(QSize(int(sizes[7]), int(sizes[8])), size);

    const QStringList actions = XWindow::atomNames(window, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(actions.contains("_NET_WM_ACTION_CLOSE"));
    EXPECT_TRUE(actions.contains("_NET_WM_ACTION_MOVE"));
    for (const char *refused :
         {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
        EXPECT_FALSE(actions.contains(refused)) << refused;
}

// openbox offers minimise to every ordinary window whatever it asks: the window comes back.
void expectMinimiseUndone(QWidget *window)
{
    QSignalSpy states(window->windowHandle(), &QWindow::windowStateChanged);
    XWindow::askToMinimise(window);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::any_of(states.cbegin(), states.cend(), [](const QList<QVariant> &state) {
            return state[0].value<Qt::WindowState>() == Qt::WindowMinimized;
        });
    }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isMinimized() && XWindow::isViewable(window); }));
}

using FixedBorderOnX = ColourWindowFixture;
} // namespace

// The main window and the colour window ask for a title bar with a close box only and a size
// that can't change; the window manager offers neither resizing nor maximising.
TEST_F(FixedBorderOnX, MainAndColourWindowsAskForAFixedSingleBorder)
{
    expectFixedSingleBorder(&window);
    ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    expectFixedSingleBorder(colour);
}

// Minimising the colour window, while the main window is hidden, leaves it on the screen; so
// does minimising the main window.
TEST_F(FixedBorderOnX, MinimisedWindowsComeBack)
{
    expectMinimiseUndone(&window);
    ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    ASSERT_FALSE(window.isVisible());
    expectMinimiseUndone(colour);
}
