// Run on a real X server, bare and under openbox, driven through the server as a user would:
// what is left on the screen when a screen pick ends.
#include "colour/ColourController.h"
#include "colour/ScreenPickCover.h"
#include "tests/colour/ColourWindowFixture.h"
#include "tests/colour/ScreenOnX.h"
#include "tests/support/FindControl.h"
#include "tests/support/SwatchColour.h"
#include "tests/support/XWindow.h"

namespace {
enum class Ending { PressOnTheCover, PickPicture };

struct PickEnd {
    const char *name;
    Ending ending;
    bool captionChanges;
};

const QColor Picked(0x33, 0x66, 0xCC); // web-safe: the snapping keeps it
const QString PickedText = QStringLiteral("#3366CC");

QPoint centreOf(const QWidget *control)
{
    return control->mapToGlobal(control->rect().center());
}

class PickEndOnX : public ColourWindowFixture, public ::testing::WithParamInterface<PickEnd>
{
};
} // namespace

// However the pick ends, and whether or not it changes the caption, the main window ends on the
// screen and active with the picked colour; the colour window stays only when the caption did not
// change. The cover has no task bar entry.
TEST_P(PickEndOnX, LeavesTheMainWindowOnTheScreen)
{
    ColouredWindow patch(Picked, QRect(40, 40, 200, 150));
    ASSERT_TRUE(patch.showOnScreen());
    const QPoint inPatch = centreOf(&patch);
    if (!GetParam().captionChanges)
        findPart<ColourController>(&window).setColourCaption(PickedText);
    ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    const auto *pickPicture = findControl<QPushButton>(colour, "command_pickColorfromWindows");

    ASSERT_TRUE(XPointer::clickAt(centreOf(pickPicture)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return colour->cover() && XWindow::isViewable(colour->cover()); }));
    EXPECT_TRUE(XWindow::atomNames(colour->cover(), "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
    ASSERT_TRUE(XPointer::moveTo(inPatch));
    ASSERT_TRUE(waitForText(*colour, PickedText))
        << findControl<HexCodeEdit>(colour, "Text_hexcode")->text().toStdString();
    const QPoint end = GetParam().ending == Ending::PressOnTheCover ? inPatch : centreOf(pickPicture);
    ASSERT_TRUE(XPointer::clickAt(end));

    EXPECT_TRUE(QTest::qWaitFor([&] { return colour->cover() == nullptr; }));
    EXPECT_EQ(control<QLabel>("Colour")->text().toStdString(), PickedText.toStdString());
    EXPECT_EQ(swatchColour(window), colorValue(0x33, 0x66, 0xCC));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(XWindow::isViewable(&window));
    EXPECT_EQ(colour->isVisible(), !GetParam().captionChanges);
    EXPECT_TRUE(QTest::qWaitFor([&] { return XWindow::isViewable(colour) == !GetParam().captionChanges; }));
}

INSTANTIATE_TEST_SUITE_P(, PickEndOnX,
                         ::testing::Values(PickEnd{"PressChangingTheCaption", Ending::PressOnTheCover, true},
                                           PickEnd{"PressKeepingTheCaption", Ending::PressOnTheCover, false},
                                           PickEnd{"PictureChangingTheCaption", Ending::PickPicture, true},
                                           PickEnd{"PictureKeepingTheCaption", Ending::PickPicture, false}),
                         [](const auto &info) { return std::string(info.param.name); });
