#include "tests/shell/HoverWindowFixture.h"

#include "BuildSettings.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFrame>
#include <QPushButton>

#include <functional>

namespace {
constexpr int Centre = -1;
constexpr int Unmoved = -1;
// Where the frames stand before each row, away from every place a row gives them.
constexpr int StartLeft = 6000;
constexpr int StartTop = 3000;

struct HoverCase {
    const char *control; // object name; "JSRoll" is the window itself
    QPoint at;           // pixels inside the control, or Centre
    unsigned shownBefore;
    const char *text; // nullptr: the explanation stays as it was
    unsigned shownAfter;
    int highlLeft = Unmoved; // twips
    int highl2Top = Unmoved; // twips
};

const HoverCase Rows[] = {
    // The window's own row, over its background and over each shape.
    {"JSRoll", {5, 5}, All, "", None},
    {"Shape1", {1, 1}, All, "", None},
    {"Sh_Action", {1, 1}, All, "", None},
    {"Shape2", {1, 1}, All, "", None},
    // The tool strips move their frame.
    {"Img_Arrow_Up", {Centre, Centre}, All, "Move selected Button up.", All, Unmoved, 2610},
    {"Btn_Add", {Centre, Centre}, All, "Add New Button.", All, Unmoved, 2932},
    {"Img_Edit", {Centre, Centre}, All, "Edit/Rename Button", All, Unmoved, 3250},
    {"Btn_Delete", {Centre, Centre}, All, "Delete Selected Button", All, Unmoved, 3601},
    {"Img_Arrow_Down", {Centre, Centre}, All, "Move selected Button down", All, Unmoved, 3930},
    {"Img_SaveScheme", {Centre, Centre}, All, "Save button's scheme to disk.", All, 5640},
    {"Img_OpenScheme", {Centre, Centre}, All, "Load button's scheme from disk.", All, 6420},
    {"Img_Clipboard", {Centre, Centre}, All, "Live test on your browser.", All, 7225},
    // Shown frames go only from the preview and the list; frames hidden start no move.
    {"Image_Preview", {Centre, Centre}, All, "A preview of your images.", All & ~(Highl | Highl2)},
    {"List_buttons", {Centre, Centre}, All, "These are your buttons (images)", All & ~(Highl | Highl2)},
    {"Img_Arrow_Up", {Centre, Centre}, None, "Move selected Button up.", Highl2, Unmoved, 2610},
    {"Img_Clipboard", {Centre, Centre}, None, "Live test on your browser.", Highl, 7225},
    // The pictures with hover twins: the base shows its twin, the twin sets the text.
    {"Btn_WriteCode", {Centre, Centre}, All & ~Write2, nullptr, All},
    {"Btn_WriteCode2", {Centre, Centre}, All, "Create HTML files and code.", All & ~Help2},
    {"Btn_Help", {Centre, Centre}, All & ~Help2, nullptr, All},
    {"Btn_Help2", {Centre, Centre}, All, "Help for ZELKOR", All & ~Write2},
    {"Tovrak", {Centre, Centre}, All & ~Tovrak2, nullptr, All & ~(Highl | Highl2 | Email2)},
    {"Tovrak2", {Centre, Centre}, All, "Visit our site.", All},
    {"Email_Address", {1, 1}, All & ~Email2, nullptr, All & ~(Highl | Highl2 | Tovrak2)},
    {"Email_Address2", {Centre, Centre}, All, "Send an email.", All},
    // Text alone.
    {"Normal_Button", {Centre, Centre}, All, "The default image.", All},
    {"Mouse_Over", {Centre, Centre}, All, "The image to display for mouse over.", All},
    {"On_Click", {Centre, Centre}, All, "The image to display when clicked.", All},
    {"HighLight", {Centre, Centre}, All, "Second image to display.", All},
    {"Link_To", {Centre, Centre}, All, "Where to go when we click.", All},
    {"Btn_Bg", {Centre, Centre}, All, "If you like a background image...", All},
    {"Status_Bar_Text", {Centre, Centre}, All, "Type a status bar message.", All},
    {"Img_Width", {Centre, Centre}, All, "Width of your image.", All},
    {"Img_Height", {Centre, Centre}, All, "Height of your image.", All},
    {"Btn_NormBtn_Browse", {Centre, Centre}, All, "Browse file for nomral button.", All},
    {"Btn_MouseOver_Browse", {Centre, Centre}, All, "Browse file for Mouse Over.", All},
    {"Btn_OnClick_Browse", {Centre, Centre}, All, "Browse file for on Click.", All},
    {"Btn_Highlight_Browse", {Centre, Centre}, All, "Browse file for Highlight image.", All},
    {"Btn_LinkTo_Browse", {Centre, Centre}, All, "Browse the link to HTML file.", All},
    {"Btn_Bg_Image", {Centre, Centre}, All, "Browse the background image file.", All},
    {"Colours_Dialog", {Centre, Centre}, All, "Choose a background color.", All},
    {"Colour", {Centre, Centre}, All, "This is the current background color.", All},
    {"Frm_Frames(3)", {Centre, Centre}, All, "No frames", All},
    {"Frm_Frames(0)", {Centre, Centre}, All, "Two frames", All},
    {"Frm_Frames(1)", {Centre, Centre}, All, "Three frames", All},
    {"Frm_Frames(2)", {Centre, Centre}, All, "Four frames", All},
    {"No_On_Click", {Centre, Centre}, All, "Disable On Click", All},
    {"No_Highlight", {Centre, Centre}, All, "Disable the highlighting image.", All},
    {"No_Status_Bar", {Centre, Centre}, All, "Disable Status Bar Messages.", All},
    {"Lock_Height_Width", {Centre, Centre}, All, "Lock the width and height values.", All},
    {"Btn_Look", {Centre, Centre}, All, "Draw the button pictures from a look.", All},
    {"Vert_Hor", {Centre, Centre}, All, "Horizontal or vertical button's position.", All},
    {"Modern_Pages", {Centre, Centre}, All, "Write modern HTML5 pages.", All},
    {"Page_Settings", {Centre, Centre}, All, "The page's title, language and description.", All},
    {"Label9", {Centre, Centre}, All, "Just a label :)", All},
    {"AnimatedGIF(0)", {Centre, Centre}, All, "The home site of ZELKOR", All},
    // Controls without a row change nothing.
    {"On_Clck_Lab", {Centre, Centre}, All, nullptr, All},
    {"Highl_Label", {Centre, Centre}, All, nullptr, All},
    {"Stat_bar_Label", {Centre, Centre}, All, nullptr, All},
    {"Lbl_Explain", {Centre, Centre}, All, nullptr, All},
};

void PrintTo(const HoverCase &row, std::ostream *out)
{
    *out << row.control;
}

class HoverRow : public HoverWindowFixture, public ::testing::WithParamInterface<HoverCase>
{
protected:
    QWidget *hovered(const char *name)
    {
        if (qstrcmp(name, "JSRoll") == 0)
            return &window;
        return window.findChild<QWidget *>(QLatin1String(name));
    }

    void placeFrames(int left, int top)
    {
        control<QFrame>("Shape_Highl")->move(twipsToPixels(left), control<QFrame>("Shape_Highl")->y());
        control<QFrame>("Shape_Highl2")->move(control<QFrame>("Shape_Highl2")->x(), twipsToPixels(top));
    }
};

std::string caseName(const ::testing::TestParamInfo<HoverCase> &info)
{
    std::string name = std::to_string(info.index) + "_" + info.param.control;
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}
} // namespace

// A mouse move over a control does what its row says and nothing else.
TEST_P(HoverRow, DoesWhatItsRowSays)
{
    const HoverCase &row = GetParam();
    QWidget *target = hovered(row.control);
    ASSERT_NE(target, nullptr);
    setShown(row.shownBefore);
    placeFrames(StartLeft, StartTop);
    control<QLabel>("Lbl_Explain")->setText("before");

    const QPoint at = row.at.x() == Centre ? target->rect().center() : row.at;
    QTest::mouseMove(target, at);

    const HoverState expected{row.text ? QString::fromUtf8(row.text) : QStringLiteral("before"),
                              row.shownAfter,
                              twipsToPixels(row.highlLeft == Unmoved ? StartLeft : row.highlLeft),
                              twipsToPixels(row.highl2Top == Unmoved ? StartTop : row.highl2Top)};
    EXPECT_EQ(state(), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, HoverRow, ::testing::ValuesIn(Rows), caseName);

using HoverSequence = HoverWindowFixture;

// At start no frame and no twin shows and the explanation is empty.
TEST_F(HoverSequence, NothingShowsAtStart)
{
    EXPECT_EQ(explanation(), "");
    EXPECT_EQ(state().shown, None);
}

// The write-code twin covers its base once shown, sets its text, and goes with the window's row.
TEST_F(HoverSequence, TwinTakesOverItsSpotUntilTheBackground)
{
    moveOverBackground();
    moveOver(control<ClickablePicture>("Btn_WriteCode"));
    EXPECT_EQ(state().shown, Write2);
    EXPECT_EQ(explanation(), "");

    moveOver(control<ClickablePicture>("Btn_WriteCode"),
             control<ClickablePicture>("Btn_WriteCode")->rect().center() + QPoint(1, 0));
    EXPECT_EQ(state().shown, Write2);
    EXPECT_EQ(explanation(), "Create HTML files and code.");

    moveOverBackground();
    EXPECT_EQ(state().shown, None);
    EXPECT_EQ(explanation(), "");
}

// Straight from the write-code twin to the help picture: the help twin replaces it.
TEST_F(HoverSequence, HelpTwinReplacesWriteCodeTwin)
{
    moveOver(control<ClickablePicture>("Btn_WriteCode"));
    moveOver(control<ClickablePicture>("Btn_WriteCode2"),
             control<ClickablePicture>("Btn_WriteCode2")->rect().center() + QPoint(1, 0));
    moveOver(control<ClickablePicture>("Btn_Help"));
    EXPECT_EQ(state().shown, Write2 | Help2);
    moveOver(control<ClickablePicture>("Btn_Help2"),
             control<ClickablePicture>("Btn_Help2")->rect().center() + QPoint(1, 0));
    EXPECT_EQ(state().shown, Help2);
    EXPECT_EQ(explanation(), "Help for ZELKOR");
}

// The rim of the e-mail picture stays its own; its middle belongs to the twin once shown.
TEST_F(HoverSequence, EmailRimAndMiddle)
{
    moveOver(control<ClickablePicture>("Tovrak"));
    moveOver(control<ClickablePicture>("Email_Address"), QPoint(1, 1));
    EXPECT_EQ(state().shown, Email2);
    moveOver(control<ClickablePicture>("Email_Address"));
    EXPECT_EQ(explanation(), "Send an email.");
    moveOver(control<ClickablePicture>("Email_Address"), QPoint(2, 2));
    EXPECT_EQ(explanation(), "Send an email.");
    EXPECT_EQ(state().shown, Email2);
}

// Along the right-hand strip the frame follows the pointer from picture to picture.
TEST_F(HoverSequence, FrameFollowsTheRightHandStrip)
{
    const QList<std::pair<QWidget *, int>> strip{{control<ClickablePicture>("Img_Arrow_Up"), 2610},
                                                 {control<ClickablePicture>("Btn_Add"), 2932},
                                                 {control<ClickablePicture>("Img_Edit"), 3250},
                                                 {control<ClickablePicture>("Btn_Delete"), 3601},
                                                 {control<ClickablePicture>("Img_Arrow_Down"), 3930}};
    for (const auto &[picture, top] : strip) {
        moveOver(picture);
        EXPECT_TRUE(control<QFrame>("Shape_Highl2")->isVisible()) << picture->objectName().toStdString();
        EXPECT_EQ(control<QFrame>("Shape_Highl2")->geometry(), twipsRect(8025, top, 405, 325))
            << picture->objectName().toStdString();
    }
    EXPECT_FALSE(control<QFrame>("Shape_Highl")->isVisible());
}

// An explanation stays over controls without a row and goes only over the window's background.
TEST_F(HoverSequence, ExplanationStaysUntilTheBackground)
{
    moveOver(control<FieldEdit>("Normal_Button"));
    moveOver(control<QLabel>("Lbl_Explain"));
    moveOver(control<QLabel>("On_Clck_Lab"));
    EXPECT_EQ(explanation(), "The default image.");

    // A field switched off shows its "DISABLE" label, which has no row either.
    control<FieldEdit>("On_Click")->hide();
    moveOver(control<QLabel>("Label2"));
    EXPECT_EQ(explanation(), "The default image.");

    moveOverBackground();
    EXPECT_EQ(explanation(), "");
}

// The strip explains the banner on top, whichever that is.
TEST_F(HoverSequence, BannerTextFollowsTheBannerOnTop)
{
    const QStringList texts{"The home site of ZELKOR",
                            QString::fromUtf8(BuildSettings::SponsorName) + " - Network solutions",
                            "Hardware,software,games,reviews,news...",
                            "My personal site",
                            "My town's Portal",
                            "The home site of ZELKOR"};
    for (int tick = 0; tick < texts.size(); ++tick) {
        moveOverBackground();
        moveOver(control<ClickablePicture>("AnimatedGIF(0)"));
        EXPECT_EQ(explanation(), texts[tick].toStdString()) << "after " << tick << " ticks";
        nextBanner();
    }
}

using ExplanationForScreenReaders = HoverWindowFixture;

// A screen reader reads each explanation: the line's description follows its text, under a name
// that stays.
TEST_F(ExplanationForScreenReaders, DescriptionFollowsTheText)
{
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(control<QLabel>("Lbl_Explain"));
    ASSERT_NE(line, nullptr);
    const struct {
        const char *step;
        std::function<void()> act;
        QString text;
    } steps[] = {
        {"over a field", [this] { moveOver(control("Normal_Button")); }, "The default image."},
        {"over a banner", [this] { moveOver(control("AnimatedGIF(0)")); }, "The home site of ZELKOR"},
        {"banner tick", [this] { nextBanner(); }, ""},
        {"over a list tool", [this] { moveOver(control("Btn_Add")); }, "Add New Button."},
        {"over the window", [this] { moveOverBackground(); }, ""},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(explanation(), step.text.toStdString());
        EXPECT_EQ(line->text(QAccessible::Description), step.text);
        EXPECT_EQ(line->text(QAccessible::Name), "Explanation");
    }
}
