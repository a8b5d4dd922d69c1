#include "colour/ColourController.h"
#include "colour/ColourSwatch.h"
#include "colour/HexCodeEdit.h"
#include "colour/ScreenPickCover.h"
#include "colour/ScreenPicture.h"
#include "tests/colour/ColourWindowFixture.h"
#include "tests/support/FindControl.h"
#include "tests/support/SwatchColour.h"
#include "widgets/TipLines.h"

#include <QPainter>
#include <QScreen>

namespace {
// A screen image of four coloured quarters, 200 x 100 pixels each.
QImage quarteredScreen()
{
    QImage image(400, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 200, 100, QColor(0xFF, 0x80, 0x40));
    painter.fillRect(200, 0, 200, 100, QColor(0x12, 0x34, 0x56));
    painter.fillRect(0, 100, 200, 100, QColor(0x05, 0xFF, 0x00));
    painter.fillRect(200, 100, 200, 100, QColor(0xFF, 0xFF, 0xFF));
    return image;
}

const QPoint orange(50, 50);
const QPoint navy(300, 50);
const QPoint green(50, 150);

class ScreenPick : public ColourWindowFixture
{
protected:
    // The colour window open, and a pick started on the quartered screen.
    ScreenPickCover *startPick(bool webSafe)
    {
        colour = openColourWindow();
        if (!colour)
            return nullptr;
        findControl<QPushButton>(colour, "Check_websafecolors")->setChecked(webSafe);
        colour->startPick(quarteredScreen());
        ScreenPickCover *cover = colour->cover();
        if (!cover)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(cover));
        // A pointer left where a move goes next would not move at all; past the image it reads nothing.
        QTest::mouseMove(findControl<ScreenPicture>(cover, "Picture1"), cover->rect().bottomRight());
        return cover;
    }

    ColourWindow *colour = nullptr;
};
} // namespace

// The cover lies over the whole screen under a crosshair, and each move shows the colour under
// the pointer in the colour window and on the clipboard, snapped when the toggle says so.
TEST_F(ScreenPick, MovesShowTheColourUnderThePointer)
{
    const struct {
        bool webSafe;
        QPoint at;
        const char *text;
        ColorValue swatch;
    } rows[]{
        {false, orange, "#FF8040", 0x004080FF}, {false, navy, "#123456", 0x00563412},
        {false, green, "#05FF00", 0x0000FF05},  {false, QPoint(399, 199), "#FFFFFF", 0x00FFFFFF},
        {true, orange, "#FF9933", 0x003399FF},  {true, navy, "#003366", 0x00663300},
        {true, green, "#00FF00", 0x0000FF00},
    };
    for (const auto &row : rows) {
        ScreenPickCover *cover = startPick(row.webSafe);
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->geometry(), QGuiApplication::primaryScreen()->geometry());
        EXPECT_EQ(findControl<ScreenPicture>(cover, "Picture1")->geometry(), cover->rect());
        EXPECT_EQ(cover->cursor().shape(), Qt::CrossCursor);
        EXPECT_FALSE(window.isVisible());

        QTest::mouseMove(findControl<ScreenPicture>(cover, "Picture1"), row.at);
        EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), row.text);
        EXPECT_EQ(findControl<ColourSwatch>(colour, "Shape_color")->colour(), row.swatch);
        EXPECT_EQ(clipboardText(), row.text);
        cover->close();
        deleteClosedWindows();
    }
}

// A move past the image's edge reads nothing and keeps the colour last read.
TEST_F(ScreenPick, MoveOutsideTheImageKeepsTheColour)
{
    ScreenPickCover *cover = startPick(false);
    ASSERT_NE(cover, nullptr);
    QTest::mouseMove(findControl<ScreenPicture>(cover, "Picture1"), navy);
    QTest::mouseMove(findControl<ScreenPicture>(cover, "Picture1"), QPoint(400, 50));
    EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), "#123456");
}

// A press with any button takes the colour under the pointer and ends the pick: the main
// window comes back with that colour, and the colour window hides.
TEST_F(ScreenPick, PressWithAnyButtonEndsThePick)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        ScreenPickCover *cover = startPick(false);
        ASSERT_NE(cover, nullptr);
        QTest::mouseMove(findControl<ScreenPicture>(cover, "Picture1"), orange);
        QTest::mousePress(findControl<ScreenPicture>(cover, "Picture1"), button, Qt::NoModifier, navy);
        deleteClosedWindows();

        EXPECT_EQ(colour->cover(), nullptr) << button;
        EXPECT_EQ(control<QLabel>("Colour")->text(), "#123456") << button;
        EXPECT_EQ(swatchColour(window), 0x00563412) << button;
        EXPECT_TRUE(window.isVisible()) << button;
        EXPECT_FALSE(colour->isVisible()) << button;
        // QTest holds the button down until a release.
        QTest::mouseRelease(colour, button, Qt::NoModifier, QPoint(1, 1));
        findPart<ColourController>(&window).setColourCaption("#000000");
    }
}

// The pick button ends a pick under way with the colour of the last move.
TEST_F(ScreenPick, PickButtonEndsThePick)
{
    ScreenPickCover *cover = startPick(true);
    ASSERT_NE(cover, nullptr);
    QTest::mouseMove(findControl<ScreenPicture>(cover, "Picture1"), orange);
    findControl<QPushButton>(colour, "command_pickColorfromWindows")->click();
    deleteClosedWindows();

    EXPECT_EQ(colour->cover(), nullptr);
    EXPECT_EQ(control<QLabel>("Colour")->text(), "#FF9933");
    EXPECT_EQ(swatchColour(window), 0x003399FF);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(colour->isVisible());
}

// Escape ends a pick under way and puts back the colour from before it, a code cut short with
// the swatch it had; the pick button's tip names the keys.
TEST_F(ScreenPick, EscapeEndsThePickWithTheColourFromBefore)
{
    const struct {
        const char *before;
        ColorValue swatch;
    } rows[] = {{"#000000", 0x00000000}, {"#12345", 0x00000000}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.before);
        ScreenPickCover *cover = startPick(false);
        ASSERT_NE(cover, nullptr);
        cover->close();
        deleteClosedWindows();
        findControl<HexCodeEdit>(colour, "Text_hexcode")->setTextFromCode(row.before);
        colour->startPick(quarteredScreen());
        cover = colour->cover();
        ASSERT_NE(cover, nullptr);
        QTest::mouseMove(findControl<ScreenPicture>(cover, "Picture1"), orange);
        ASSERT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), "#FF8040");
        ASSERT_TRUE(QTest::qWaitForWindowActive(colour));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        deleteClosedWindows();

        EXPECT_EQ(colour->cover(), nullptr);
        EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), row.before);
        EXPECT_EQ(findControl<ColourSwatch>(colour, "Shape_color")->colour(), row.swatch);
        EXPECT_EQ(control<QLabel>("Colour")->text(), row.before);
        EXPECT_EQ(swatchColour(window), row.swatch);
        EXPECT_TRUE(window.isVisible());
        findPart<ColourController>(&window).setColourCaption("#000000");
        colour = nullptr;
    }
    EXPECT_TRUE(shownTip(findControl<QPushButton>(openColourWindow(), "command_pickColorfromWindows"))
                    .endsWith("\nDuring the pick a click takes the colour; Escape ends it with the colour "
                              "from before."));
}

// After a pick the main window's Colours_Dialog shows the colour window with the picked colour.
TEST_F(ScreenPick, ColourWindowReopensWithThePickedColour)
{
    ScreenPickCover *cover = startPick(false);
    ASSERT_NE(cover, nullptr);
    QTest::mousePress(findControl<ScreenPicture>(cover, "Picture1"), Qt::LeftButton, Qt::NoModifier, green);
    deleteClosedWindows();
    QTest::mouseRelease(colour, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));

    EXPECT_EQ(openColourWindow(), colour);
    EXPECT_TRUE(colour->isVisible());
    EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), "#05FF00");
    EXPECT_FALSE(findControl<QPushButton>(colour, "Check_websafecolors")->isChecked());
}

// A desktop that gives no picture of the screen starts no pick and says why.
TEST_F(ScreenPick, UnreadableScreenStartsNoPick)
{
    ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    for (const QImage &unreadable : {QImage(), QImage(0, 0, QImage::Format_RGB32)}) {
        services.clear();
        colour->startPick(unreadable);
        EXPECT_EQ(colour->cover(), nullptr);
        EXPECT_EQ(services.messageTexts(),
                  QStringList{
                      "This desktop does not allow reading the screen, so no colour can be picked from it."});
        EXPECT_TRUE(colour->isVisible());
        EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), "#000000");
    }
}
