// The Look window, through its controls' object names, and the main window keeping looks: a
// document's looks through load, save and undo, and the pictures drawn before the pages.
#include "colour/ColourWindow.h"
#include "colour/HexCodeEdit.h"
#include "editor/LookController.h"
#include "editor/LookWindow.h"
#include "look/LookPresets.h"
#include "look/LookToml.h"
#include "look/MenuLooks.h"
#include "tests/support/ButtonList.h"
#include "tests/support/PrintQString.h"
#include "tests/support/WindowInFolderFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

namespace {
// A menu with a look, a label and a button's own look, as the window saves it.
QByteArray lookedDocument()
{
    QFile file(TestFolders::fixture("look/fixtures/looked.zelkor"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LookWindowTest : public WindowInFolderFixture
{
protected:
    LookWindow *openLook()
    {
        QTest::mouseClick(control("Btn_Look"), Qt::LeftButton);
        LookWindow *look = findPart<LookController>(&window).lookWindow();
        EXPECT_NE(look, nullptr);
        return look;
    }

    template <typename Control = QWidget> Control *inLook(const QString &name)
    {
        auto *found = findPart<LookController>(&window).lookWindow()->findChild<Control *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QImage shownPicture(const QString &name)
    {
        return inLook<QLabel>(name)->pixmap().toImage();
    }

    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void loadLooked()
    {
        writeFile("menu.zelkor", lookedDocument());
        services.answerFile(path("menu.zelkor"));
        click("Img_OpenScheme");
        settle();
    }

    Look menuLook() { return lookFromTable(lookTableOf(window.description().look), Look()); }
};
} // namespace

// A document's looks, labels and fingerprints go through the window: a save writes the same
// bytes, and undo takes a look's change back.
TEST_F(LookWindowTest, DocumentLooksGoThroughLoadSaveAndUndo)
{
    loadLooked();
    const MenuDescription loaded = window.description();
    EXPECT_TRUE(loaded.look.contains("shape = \"pill\"")) << loaded.look.toStdString();
    EXPECT_EQ(loaded.table.entry(1).label, "Contact us");
    services.answerFile(path("again.zelkor"));
    click("Img_SaveScheme");
    EXPECT_EQ(QString::fromUtf8(readFile("again.zelkor")), QString::fromUtf8(lookedDocument()));

    openLook();
    inLook<QDoubleSpinBox>("Look_font_size")->setValue(22);
    settle();
    EXPECT_EQ(menuLook().fontSize, 22);
    window.findChild<QAction *>("undo")->trigger();
    settle();
    EXPECT_EQ(window.description().look, loaded.look);
    EXPECT_EQ(inLook<QDoubleSpinBox>("Look_font_size")->value(), 15) << "the controls follow undo";

    // A label typed key by key is one step.
    model().select(1);
    settle();
    auto *label = inLook<QLineEdit>("Look_Label");
    label->end(false);
    for (const char *key : {" ", "n", "o", "w"}) {
        QTest::keyClicks(label, key);
        settle();
    }
    EXPECT_EQ(model().table().entry(1).label, "Contact us now");
    QTest::mouseClick(inLook("Look_Undo"), Qt::LeftButton);
    settle();
    EXPECT_EQ(model().table().entry(1).label, "Contact us");
    EXPECT_EQ(label->text(), "Contact us");
}

// Each kind of control writes its key into the menu's look, and the pictures shown are drawn anew.
TEST_F(LookWindowTest, EveryKindOfControlChangesTheLookAndThePictures)
{
    openLook();
    const struct {
        const char *control;
        std::function<void(QWidget *)> change;
        const char *written;
    } cases[] = {
        {"Look_font_size", [](QWidget *w) { static_cast<QDoubleSpinBox *>(w)->setValue(24); }, "font-size = 24"},
        {"Look_shape", [](QWidget *w) {
             auto *box = static_cast<QComboBox *>(w);
             box->setCurrentText("pill");
             emit box->textActivated("pill");
         }, "shape = \"pill\""},
        {"Look_italic", [](QWidget *w) { static_cast<QCheckBox *>(w)->setChecked(true); }, "italic = true"},
        {"Look_text_colour", [](QWidget *w) {
             auto *edit = static_cast<QLineEdit *>(w);
             edit->selectAll();
             QTest::keyClicks(edit, "#FF0000");
         }, "text-colour = \"#FF0000\""},
        {"Look_gloss", [](QWidget *w) { static_cast<QDoubleSpinBox *>(w)->setValue(0.5); }, "gloss = 0.5"},
        {"Look_click_offset", [](QWidget *w) { static_cast<QDoubleSpinBox *>(w)->setValue(3); }, "[look.click]\noffset = 3"},
        {"Look_over_fill_colours_1", [](QWidget *w) { QTest::keyClicks(static_cast<QLineEdit *>(w), "#00FF00"); },
         "[look.over]\nfill-colours = [\"#00FF00\"]"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.control);
        const QImage before = shownPicture("Look_Picture_normal_1x");
        const QImage overBefore = shownPicture("Look_Picture_over_2x");
        row.change(inLook(row.control));
        settle();
        EXPECT_TRUE(window.description().look.contains(row.written)) << window.description().look.toStdString();
        EXPECT_TRUE(shownPicture("Look_Picture_normal_1x") != before ||
                    shownPicture("Look_Picture_over_2x") != overBefore);
    }
    // The 2x picture is drawn at twice the size, as written.
    EXPECT_EQ(shownPicture("Look_Picture_click_2x").size(), shownPicture("Look_Picture_click_1x").size() * 2);
}

// "This button only" writes the button's own keys and leaves the menu's look and the other
// buttons alone; following all buttons again drops them.
TEST_F(LookWindowTest, ThisButtonOnlyOverridesTheSelectedButton)
{
    loadLooked();
    model().select(0);
    openLook();
    inLook<QRadioButton>("Look_ThisButton")->setChecked(true);
    settle();
    const QString menuBefore = window.description().look;
    inLook<QDoubleSpinBox>("Look_radius")->setValue(2);
    settle();
    EXPECT_EQ(window.description().look, menuBefore);
    EXPECT_EQ(window.description().table.entry(0).look, "[button.look]\nradius = 2\n");
    EXPECT_TRUE(window.description().table.entry(1).look.contains("#7A2E8C"));
    EXPECT_EQ(inLook<QComboBox>("Look_shape")->currentText(), "pill") << "the menu's look shows beneath";

    QTest::mouseClick(inLook("Look_FollowAll"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(window.description().table.entry(0).look.isEmpty());

    // A button with a look of its own shows it: its keys are what the controls change.
    model().select(1);
    settle();
    EXPECT_TRUE(inLook<QRadioButton>("Look_ThisButton")->isChecked());
    EXPECT_EQ(inLook<QLineEdit>("Look_fill_colours_1")->text(), "#7A2E8C");
    model().select(0);
    settle();
    EXPECT_TRUE(inLook<QRadioButton>("Look_AllButtons")->isChecked());
    EXPECT_EQ(inLook<QLineEdit>("Look_fill_colours_1")->text(), lookColourText(Look().fillColours[0]));
}

// A preset from the gallery becomes the look, as its text says; each preset shows a picture.
TEST_F(LookWindowTest, PresetClickAppliesIt)
{
    openLook();
    for (const LookPreset &preset : lookPresets()) {
        SCOPED_TRACE(preset.id.toStdString());
        auto *button = inLook<QToolButton>("Look_Preset_" + QString(preset.id).replace('-', '_'));
        EXPECT_FALSE(button->icon().isNull());
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        EXPECT_EQ(menuLook(), presetLook(preset));
    }
}

// A slider redraws while it is dragged and stores its value once let go, as one step.
TEST_F(LookWindowTest, DraggedSliderRedrawsAndStoresOnRelease)
{
    openLook();
    settle();
    const QString lookBefore = window.description().look;
    auto *slider = inLook<QSlider>("Look_font_size_slider");
    const QImage before = shownPicture("Look_Picture_normal_1x");
    emit slider->sliderPressed();
    slider->setSliderDown(true);
    slider->setValue(30);
    settle();
    EXPECT_NE(shownPicture("Look_Picture_normal_1x"), before) << "redrawn while moving";
    EXPECT_EQ(window.description().look, lookBefore) << "nothing stored while held";
    slider->setSliderDown(false);
    settle();
    EXPECT_EQ(menuLook().fontSize, 30);
    EXPECT_EQ(inLook<QDoubleSpinBox>("Look_font_size")->value(), 30);
}

// The colour tools open on a colour field and give their colour back with the field's alpha.
TEST_F(LookWindowTest, ColourToolsGiveTheirColourWithTheFieldsAlpha)
{
    openLook();
    auto *shadow = inLook<QLineEdit>("Look_shadow_colour");
    EXPECT_EQ(shadow->text(), "#00000060");
    QTest::mouseClick(inLook("Look_shadow_colour_tools"), Qt::LeftButton);
    ColourWindow *tools = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<ColourWindow *>(top); found && found->isVisible())
            tools = found;
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->hexCodeEdit->text(), "#000000");
    tools->setHexText("#3366CC");
    tools->close();
    settle();
    EXPECT_EQ(shadow->text(), "#3366CC60");
    EXPECT_TRUE(window.description().look.contains("shadow-colour = \"#3366CC60\"")) << window.description().look.toStdString();
}

// Write code draws the missing pictures first, fills the fields (the selected button's shown ones
// too), and the pages name them; a label typed in the Look window is drawn anew under its name at
// the next write.
TEST_F(LookWindowTest, WriteCodeDrawsThePicturesFirst)
{
    loadLooked();
    services.answerEveryFindings({FindingsAnswer::Choice::WriteAnyway});
    click("Btn_WriteCode");
    settle();
    EXPECT_TRUE(QFile::exists(path("buttons/home-over@2x.png")));
    EXPECT_EQ(model().value(1, ButtonField::Normal_Button), "buttons/contact-us.png");
    EXPECT_EQ(model().value(1, ButtonField::Img_Width), QString::number(QImage(path("buttons/contact-us.png")).width()));
    EXPECT_TRUE(readFile("index.htm").contains("buttons/contact-us-hi.png"));
    const int shown = currentRow(control<QListView>("List_buttons"));
    EXPECT_EQ(control<QLineEdit>("Normal_Button")->text(), model().value(shown, ButtonField::Normal_Button));
    EXPECT_EQ(control<QLineEdit>("Img_Width")->text(), model().value(shown, ButtonField::Img_Width));

    model().select(1);
    openLook();
    auto *label = inLook<QLineEdit>("Look_Label");
    EXPECT_EQ(label->text(), "Contact us");
    label->selectAll();
    QTest::keyClicks(label, "Write to us");
    settle();
    EXPECT_EQ(model().table().entry(1).label, "Write to us");
    services.answerMessage(MessageAnswer::Yes); // index.htm is there
    click("Btn_WriteCode");
    settle();
    EXPECT_TRUE(QFile::exists(path("buttons/write-to-us-click.png")));
    EXPECT_TRUE(readFile("index.htm").contains("buttons/write-to-us.png"));
    EXPECT_EQ(control<QLineEdit>("Mouse_Over")->text(), "buttons/write-to-us-over.png");
}

// Ctrl+L opens the window from anywhere in the main window, and Escape closes it.
TEST_F(LookWindowTest, KeyOpensTheWindow)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(control("Normal_Button"), Qt::Key_L, Qt::ControlModifier);
    LookWindow *look = findPart<LookController>(&window).lookWindow();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->isVisible());

    // Escape closes it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(look));
    QTest::keyClick(look->focusWidget() ? look->focusWidget() : look, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !findPart<LookController>(&window).lookWindow(); }));
}

// An icon chosen by its dialog is named from the pages' folder and drawn beside the label.
TEST_F(LookWindowTest, IconFromTheFileDialog)
{
    writeFile("star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                          R"(<polygon points="8,0 10,6 16,6 11,10 13,16 8,12 3,16 5,10 0,6 6,6" fill="#000"/></svg>)");
    openLook();
    const QSize before = shownPicture("Look_Picture_normal_1x").size();
    services.answerFile(path("star.svg"));
    QTest::mouseClick(inLook("Look_icon_browse"), Qt::LeftButton);
    settle();
    EXPECT_EQ(inLook<QLineEdit>("Look_icon")->text(), "star.svg");
    EXPECT_TRUE(window.description().look.contains("icon = \"star.svg\"")) << window.description().look.toStdString();
    EXPECT_GT(shownPicture("Look_Picture_normal_1x").width(), before.width());
    EXPECT_EQ(services.callsOf(DesktopCall::Kind::OpenFile).value(0).file.filter, "Icons (SVG, PNG)|*.svg;*.png");
}

// Keys no look knows stay in the menu's and a button's tables through the window's changes.
TEST_F(LookWindowTest, UnknownKeysStayThroughChanges)
{
    writeFile("menu.zelkor", "format = 1\n\n[look]\nfont-size = 15\nsparkle = true\n\n[look.over]\nglow = 2\n\n"
                             "[[button]]\nname = \"Home\"\n\n[button.look]\nradius = 3\nwobble = \"yes\"\n");
    services.answerFile(path("menu.zelkor"));
    click("Img_OpenScheme");
    settle();
    openLook();
    inLook<QRadioButton>("Look_AllButtons")->setChecked(true);
    inLook<QDoubleSpinBox>("Look_font_size")->setValue(18);
    settle();
    EXPECT_EQ(window.description().look, "[look]\nfont-size = 18\nsparkle = true\n\n[look.over]\nglow = 2\n");
    inLook<QRadioButton>("Look_ThisButton")->setChecked(true);
    inLook<QDoubleSpinBox>("Look_radius")->setValue(9);
    settle();
    EXPECT_EQ(model().table().entry(0).look, "[button.look]\nradius = 9\nwobble = \"yes\"\n");
}
