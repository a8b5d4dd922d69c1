// Run under a real X server: a real grab of the screen and real pointer moves.
#include "colour/HexCodeEdit.h"
#include "colour/ScreenPickCover.h"
#include "tests/colour/ColourWindowFixture.h"
#include "tests/colour/ScreenOnX.h"

#include <QCursor>

namespace {
using ScreenPickOnX = ColourWindowFixture;
} // namespace

// Moving the real pointer over windows of known colours reads their colours from the grab,
// and the pick button hands the last one to the main window.
TEST_F(ScreenPickOnX, ReadsTheColoursOnTheScreen)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ColouredWindow first(QColor(0x2A, 0x7F, 0xD4), QRect(40, 40, 200, 150));
    ColouredWindow second(QColor(0xC8, 0x1E, 0x64), QRect(700, 500, 200, 150));
    ASSERT_TRUE(first.showOnScreen());
    ASSERT_TRUE(second.showOnScreen());

    ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    findControl<QPushButton>(colour, "Check_websafecolors")->setChecked(false);
    findControl<QPushButton>(colour, "command_pickColorfromWindows")->click();
    ScreenPickCover *cover = colour->cover();
    ASSERT_NE(cover, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cover));

    QCursor::setPos(140, 115);
    EXPECT_TRUE(waitForText(*colour, "#2A7FD4"))
        << findControl<HexCodeEdit>(colour, "Text_hexcode")->text().toStdString();
    QCursor::setPos(800, 575);
    EXPECT_TRUE(waitForText(*colour, "#C81E64"))
        << findControl<HexCodeEdit>(colour, "Text_hexcode")->text().toStdString();
    findControl<QPushButton>(colour, "Check_websafecolors")->setChecked(true);
    QCursor::setPos(801, 576);
    EXPECT_TRUE(waitForText(*colour, "#CC3366"))
        << findControl<HexCodeEdit>(colour, "Text_hexcode")->text().toStdString();

    findControl<QPushButton>(colour, "command_pickColorfromWindows")->click();
    deleteClosedWindows();
    EXPECT_EQ(colour->cover(), nullptr);
    EXPECT_EQ(control<QLabel>("Colour")->text(), "#CC3366");
    EXPECT_TRUE(window.isVisible());
}
