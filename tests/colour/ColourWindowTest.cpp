#include "colour/ColourController.h"
#include "colour/ColourSwatch.h"
#include "colour/HexCodeEdit.h"
#include "tests/colour/ColourWindowFixture.h"
#include "tests/support/FindControl.h"
#include "tests/support/SwatchColour.h"
#include "widgets/TipLines.h"
#include "widgets/Twips.h"

#include <QKeyEvent>

namespace {
// The tests share the suite name of the window they test; in here it names their fixture.
using ColourWindow = ColourWindowFixture;

struct Shown {
    QString text;
    ColorValue swatch;
    QString red, green, blue;
};

void expectShows(const ::ColourWindow &colour, const Shown &shown)
{
    EXPECT_EQ(findControl<HexCodeEdit>(&colour, "Text_hexcode")->text(), shown.text);
    EXPECT_EQ(findControl<ColourSwatch>(&colour, "Shape_color")->colour(), shown.swatch)
        << std::hex << findControl<ColourSwatch>(&colour, "Shape_color")->colour();
    EXPECT_EQ(findControl<QLabel>(&colour, "Lbl_red")->text(), "Red " + shown.red);
    EXPECT_EQ(findControl<QLabel>(&colour, "Lbl_Green")->text(), "Green " + shown.green);
    EXPECT_EQ(findControl<QLabel>(&colour, "Lbl_Blue")->text(), "Blue " + shown.blue);
}

// Opening hides the main window and shows the main caption's colour, which goes to the clipboard.
TEST_F(ColourWindow, OpensWithTheMainCaption)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);

    EXPECT_TRUE(colour->isVisible());
    EXPECT_FALSE(window.isVisible());
    expectShows(*colour, {"#000000", 0, "0", "0", "0"});
    EXPECT_EQ(clipboardText(), "#000000");
    EXPECT_TRUE(findControl<QPushButton>(colour, "Check_websafecolors")->isChecked());
    EXPECT_TRUE(findControl<QLabel>(colour, "Lbl_Explain")->text().isEmpty());
}

// resetToGrey shows grey, whatever the window showed before.
TEST_F(ColourWindow, GeneralUIShowsGrey)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    colour->resetToGrey();

    expectShows(*colour, {"#808080", 0x808080, "128", "128", "128"});
    EXPECT_EQ(clipboardText(), "#808080");
}

// The window's caption and fixed size, and each control's place in twips and its tooltip.
TEST_F(ColourWindow, CaptionPlacesAndTooltips)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->windowTitle(), "ZELKOR Color Picker");
    EXPECT_EQ(colour->minimumSize(), colour->maximumSize());
    EXPECT_EQ(colour->size(), QSize(twipsToPixels(3030), twipsToPixels(1125)));
    EXPECT_FALSE(colour->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    const struct {
        QWidget *control;
        QRect place;
        const char *tooltip;
    } rows[]{
        {findControl<HexCodeEdit>(colour, "Text_hexcode"), twipsRect(45, 50, 1095, 375),
         "If you know the hex value of the color write it here (ex. #FFFFFF)."},
        {findControl<QPushButton>(colour, "Check_websafecolors"), twipsRect(1200, 50, 375, 375),
         "Use websafe colors only. (Macintosh users can see the same colors if you use the websafe "
         "pallete.)"},
        {findControl<QPushButton>(colour, "Check_Hex_To_Clipboard"), twipsRect(1670, 50, 375, 375),
         "Copy HEX value to clipboard"},
        {findControl<QPushButton>(colour, "Command_colorpicker"), twipsRect(2140, 50, 375, 375),
         "Display the color dialog for you to choose a color."},
        {findControl<QPushButton>(colour, "command_pickColorfromWindows"), twipsRect(2610, 50, 375, 375),
         "Capture a color with the color picker."},
        {findControl<ColourSwatch>(colour, "Shape_color"), twipsRect(45, 480, 2940, 300), ""},
        {findControl<QLabel>(colour, "Lbl_Explain"), twipsRect(120, 525, 2775, 255), ""},
        {findControl<QLabel>(colour, "Lbl_red"), twipsRect(45, 840, 900, 240), ""},
        {findControl<QLabel>(colour, "Lbl_Green"), twipsRect(1065, 840, 900, 240), ""},
        {findControl<QLabel>(colour, "Lbl_Blue"), twipsRect(2085, 840, 900, 240), ""},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(row.control->geometry(), row.place) << row.control->objectName().toStdString();
        EXPECT_EQ(row.control->toolTip(), row.tooltip) << row.control->objectName().toStdString();
        EXPECT_TRUE(colour->rect().contains(row.control->geometry()));
    }
    EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->maxLength(), 7);
    EXPECT_TRUE(findControl<QPushButton>(colour, "Check_websafecolors")->isCheckable());
}

// Typing f, f, 8, 0, 4, 0: each release puts the "#" in front and capitals; the seventh
// character applies the colour and copies it; an eighth is not typed.
TEST_F(ColourWindow, TypingAHexCode)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    findControl<HexCodeEdit>(colour, "Text_hexcode")->clear();
    QGuiApplication::clipboard()->setText("before");

    const struct {
        char key;
        const char *text;
        int caret;
        const char *clipboard;
    } rows[]{
        {'f', "#F", 2, "before"},       {'f', "#FF", 3, "before"},    {'8', "#FF8", 4, "before"},
        {'0', "#FF80", 5, "before"},    {'4', "#FF804", 6, "before"}, {'0', "#FF8040", 7, "#FF8040"},
        {'1', "#FF8040", 7, "#FF8040"},
    };
    for (const auto &row : rows) {
        QTest::keyClick(findControl<HexCodeEdit>(colour, "Text_hexcode"), row.key);
        EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), row.text) << row.key;
        EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->cursorPosition(), row.caret) << row.key;
        EXPECT_EQ(clipboardText(), row.clipboard) << row.key;
    }
    expectShows(*colour, {"#FF8040", 0x004080FF, "255", "128", "64"});
}

// A pasted seven characters without "#" apply as they come, first character ignored; the "#"
// then makes eight characters, which apply nothing, and typing stays blocked.
TEST_F(ColourWindow, PastedSevenCharactersWithoutHash)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    findControl<HexCodeEdit>(colour, "Text_hexcode")->clear();
    QGuiApplication::clipboard()->setText("x3399ff");

    QTest::keyClick(findControl<HexCodeEdit>(colour, "Text_hexcode"), Qt::Key_V, Qt::ControlModifier);
    expectShows(*colour, {"#X3399FF", 0x00FF9933, "51", "153", "255"});
    EXPECT_EQ(clipboardText(), "x3399ff");
    EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->cursorPosition(), 8);

    QTest::keyClick(findControl<HexCodeEdit>(colour, "Text_hexcode"), '1');
    EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), "#X3399FF");

    colour->close();
    EXPECT_EQ(control<QLabel>("Colour")->text(), "#X3399FF");
    EXPECT_EQ(swatchColour(window), 0x00FF9933);
}

// Deleting back to seven characters brings the typing limit back.
TEST_F(ColourWindow, TypingLimitReturnsAfterAnEightCharacterText)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    colour->setHexText("#X3399FF");
    findControl<HexCodeEdit>(colour, "Text_hexcode")->setCursorPosition(2);

    QTest::keyClick(findControl<HexCodeEdit>(colour, "Text_hexcode"), Qt::Key_Backspace);
    EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), "#3399FF");
    EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->cursorPosition(), 1);
    QTest::keyClick(findControl<HexCodeEdit>(colour, "Text_hexcode"), 'a');
    EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), "#3399FF");
}

// A key released with Shift alone held, or with text selected, leaves the text as typed;
// any other release, Shift's own included, normalises it.
TEST_F(ColourWindow, KeyUpShiftStateRule)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers held;
        bool selected;
        const char *text;
    } rows[]{
        {Qt::Key_A, Qt::ShiftModifier, false, "ab"},
        {Qt::Key_Shift, Qt::ShiftModifier, false, "#AB"},
        {Qt::Key_Shift, Qt::NoModifier, false, "#AB"},
        {Qt::Key_A, Qt::NoModifier, false, "#AB"},
        {Qt::Key_A, Qt::ControlModifier, false, "#AB"},
        {Qt::Key_A, Qt::AltModifier, false, "#AB"},
        {Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier, false, "#AB"},
        {Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier, false, "ab"},
        {Qt::Key_A, Qt::NoModifier, true, "ab"},
        {Qt::Key_A, Qt::ControlModifier, true, "ab"},
    };
    for (const auto &row : rows) {
        colour->setHexText("ab");
        if (row.selected)
            findControl<HexCodeEdit>(colour, "Text_hexcode")->selectAll();
        // Sent as it is: QTest would release the held modifiers after the key.
        QKeyEvent release(QEvent::KeyRelease, row.key, row.held);
        QCoreApplication::sendEvent(findControl<HexCodeEdit>(colour, "Text_hexcode"), &release);
        EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), row.text)
            << row.key << " held " << row.held.toInt();
    }
}

// Normalising keeps the caret on the same character, one further when a "#" comes in front.
TEST_F(ColourWindow, NormalisingKeepsTheCaret)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    const struct {
        const char *text;
        int caret;
        const char *normal;
        int normalCaret;
    } rows[]{
        {"ff8040", 2, "#FF8040", 3},
        {"ff8040", 0, "#FF8040", 1},
        {"#ff8040", 3, "#FF8040", 3},
        {"#ff8040", 0, "#FF8040", 0},
        {"", 0, "#", 1},
        {"x#12", 4, "#X#12", 5},
    };
    for (const auto &row : rows) {
        colour->setHexText(row.text);
        findControl<HexCodeEdit>(colour, "Text_hexcode")->setCursorPosition(row.caret);
        colour->normalizeHexText();
        EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), row.normal) << row.text;
        EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->cursorPosition(), row.normalCaret)
            << row.text;
    }
}

// Digits that are no hex digits read as 0: #GG0000 shows black.
TEST_F(ColourWindow, JunkDigitsReadAsZero)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    colour->setHexText("#123456");
    colour->setHexText("#GG0000");
    expectShows(*colour, {"#GG0000", 0, "0", "0", "0"});
    colour->setHexText("#FG8040");
    expectShows(*colour, {"#FG8040", 0x004080F0, "240", "128", "64"});
}

// The dialog's colour, snapped when the toggle is on, becomes the text and goes to the
// clipboard; the whole dialog opens at the colour it last gave, black at first.
TEST_F(ColourWindow, ColourDialogWithAndWithoutSnapping)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    const struct {
        bool webSafe;
        ColorValue chosen;
        ColorValue preset;
        Shown shown;
    } rows[]{
        {true, 0x004080FF, 0, {"#FF9933", 0x003399FF, "255", "153", "51"}},
        {false, 0x004080FF, 0x004080FF, {"#FF8040", 0x004080FF, "255", "128", "64"}},
        {false, colorValue(5, 255, 0), 0x004080FF, {"#05FF00", 0x0000FF05, "5", "255", "0"}},
        {true, colorValue(5, 255, 0), colorValue(5, 255, 0), {"#00FF00", 0x0000FF00, "0", "255", "0"}},
    };
    for (const auto &row : rows) {
        findControl<QPushButton>(colour, "Check_websafecolors")->setChecked(row.webSafe);
        QGuiApplication::clipboard()->setText("before");
        services.answerColour(row.chosen);
        findControl<QPushButton>(colour, "Command_colorpicker")->click();

        const QList<DesktopCall> asked = services.callsOf(DesktopCall::Kind::Colour);
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_EQ(asked.last().initialColour, row.preset) << row.shown.text.toStdString();
        EXPECT_EQ(asked.last().colourFlags, ColourDialogSettings::RgbInit | ColourDialogSettings::FullOpen);
        expectShows(*colour, row.shown);
        EXPECT_EQ(clipboardText(), row.shown.text);
    }
}

// Cancel in the colour dialog changes nothing: not the text, not the clipboard, not the preset.
TEST_F(ColourWindow, CancelledDialogKeepsTheColour)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    services.answerColour(0x00123456);
    findControl<QPushButton>(colour, "Command_colorpicker")->click();
    QGuiApplication::clipboard()->setText("before");

    services.answerColour(std::nullopt);
    findControl<QPushButton>(colour, "Command_colorpicker")->click();
    expectShows(*colour, {"#663300", 0x00003366, "102", "51", "0"});
    EXPECT_EQ(clipboardText(), "before");

    services.answerColour(std::nullopt);
    findControl<QPushButton>(colour, "Command_colorpicker")->click();
    EXPECT_EQ(services.callsOf(DesktopCall::Kind::Colour).last().initialColour, 0x00123456);
}

// The clipboard button copies the text as it stands, complete or not.
TEST_F(ColourWindow, ClipboardButtonCopiesTheText)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    colour->setHexText("#12345");
    QGuiApplication::clipboard()->setText("before");
    findControl<QPushButton>(colour, "Check_Hex_To_Clipboard")->click();
    EXPECT_EQ(clipboardText(), "#12345");
}

// Closing with the incomplete #12345 passes that text on and leaves the preview at the last
// complete colour; the main window comes back and the colour window is gone.
TEST_F(ColourWindow, ClosingHandsTheColourOver)
{
    findPart<ColourController>(&window).setColourCaption("#123456");
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    QTest::keyClick(findControl<HexCodeEdit>(colour, "Text_hexcode"), Qt::Key_End);
    QTest::keyClick(findControl<HexCodeEdit>(colour, "Text_hexcode"), Qt::Key_Backspace);
    ASSERT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), "#12345");

    colour->close();
    deleteClosedWindows();
    EXPECT_EQ(control<QLabel>("Colour")->text(), "#12345");
    EXPECT_EQ(swatchColour(window), 0x00563412);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(findPart<ColourController>(&window).colourWindow(), nullptr);
}

// A caption the pages can't use as a colour, as the cut-short code a close hands over, shows as
// not valid: struck through, its tip and description saying what the page would use; a colour it
// can use shows plainly again.
TEST_F(ColourWindow, ACaptionThatIsNoColourShowsAsNotValid)
{
    const QString notValid = "Not a colour code (#RRGGBB): the page would use #FFFFFF.";
    const struct {
        const char *text;
        bool valid;
    } rows[] = {{"#12345", false}, {"#123456", true}, {"#X3399FF", false}, {"#abc", true},
                {"navy", true},    {"#1A2B3G", false}, {"#000000", true}};
    auto *caption = control<QLabel>("Colour");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        findPart<ColourController>(&window).setColourCaption(row.text);
        EXPECT_EQ(caption->font().strikeOut(), !row.valid);
        EXPECT_EQ(shownTip(caption), row.valid ? "Background Colour" : "Background Colour\n" + notValid);
        EXPECT_EQ(caption->accessibleDescription(), row.valid ? "" : notValid);
    }

    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    QTest::keyClick(findControl<HexCodeEdit>(colour, "Text_hexcode"), Qt::Key_End);
    QTest::keyClick(findControl<HexCodeEdit>(colour, "Text_hexcode"), Qt::Key_Backspace);
    colour->close();
    EXPECT_EQ(caption->text(), "#00000");
    EXPECT_TRUE(caption->font().strikeOut());
}

// A change of the main caption hides the colour window without closing it: the next opening
// shows it as it was; after a close, the next opening loads afresh with the toggle on.
TEST_F(ColourWindow, CaptionChangeHidesAndCloseRecreates)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    findControl<QPushButton>(colour, "Check_websafecolors")->setChecked(false);
    colour->setHexText("#ABCDEF");

    findPart<ColourController>(&window).setColourCaption("#112233");
    EXPECT_FALSE(colour->isVisible());
    ASSERT_EQ(findPart<ColourController>(&window).colourWindow(), colour);

    EXPECT_EQ(openColourWindow(), colour);
    EXPECT_TRUE(colour->isVisible());
    EXPECT_EQ(findControl<HexCodeEdit>(colour, "Text_hexcode")->text(), "#ABCDEF");
    EXPECT_FALSE(findControl<QPushButton>(colour, "Check_websafecolors")->isChecked());

    colour->close();
    deleteClosedWindows();
    findPart<ColourController>(&window).setColourCaption("#445566");
    ::ColourWindow *fresh = openColourWindow();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(findControl<HexCodeEdit>(fresh, "Text_hexcode")->text(), "#445566");
    EXPECT_TRUE(findControl<QPushButton>(fresh, "Check_websafecolors")->isChecked());
}

// Closing the main window closes the colour window too, which hands its colour over first.
TEST_F(ColourWindow, ClosingTheMainWindowClosesIt)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    colour->setHexText("#ABCDEF");
    window.close();
    deleteClosedWindows();
    EXPECT_EQ(findPart<ColourController>(&window).colourWindow(), nullptr);
    EXPECT_EQ(control<QLabel>("Colour")->text(), "#ABCDEF");
}

// The pointer over a button explains it; over the free area, the text box or the line itself
// the line empties; over a channel label it keeps what it says.
TEST_F(ColourWindow, HoverExplanations)
{
    ::ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    const QPoint freeArea(twipsToPixels(1150), twipsToPixels(450));
    ASSERT_EQ(colour->childAt(freeArea), nullptr);
    const struct {
        QPoint at;
        const char *explanation;
    } rows[]{
        {findControl<QPushButton>(colour, "Check_Hex_To_Clipboard")->geometry().center(),
         "Copy HEX value to clipboard"},
        {findControl<QLabel>(colour, "Lbl_red")->geometry().center(), "Copy HEX value to clipboard"},
        {freeArea, ""},
        {findControl<QPushButton>(colour, "Check_websafecolors")->geometry().center(), "Web Safe Pallete"},
        {findControl<HexCodeEdit>(colour, "Text_hexcode")->geometry().center(), ""},
        {findControl<QPushButton>(colour, "Command_colorpicker")->geometry().center(),
         "Show windows color dialog."},
        {findControl<QLabel>(colour, "Lbl_Explain")->geometry().center(), ""},
        {findControl<QPushButton>(colour, "command_pickColorfromWindows")->geometry().center(),
         "Color Picker mode."},
        {findControl<QLabel>(colour, "Lbl_Blue")->geometry().center(), "Color Picker mode."},
        {findControl<ColourSwatch>(colour, "Shape_color")->geometry().topLeft() + QPoint(1, 1), ""},
    };
    for (const auto &row : rows) {
        QTest::mouseMove(colour, row.at);
        EXPECT_EQ(findControl<QLabel>(colour, "Lbl_Explain")->text(), row.explanation)
            << row.at.x() << "," << row.at.y();
    }
}

} // namespace
