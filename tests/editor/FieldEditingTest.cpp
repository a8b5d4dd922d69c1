#include "tests/editor/EditorWindowFixture.h"

#include <QClipboard>
#include <QLabel>

namespace {
const QColor SwitchedOffCaption(0x76, 0x2C, 0x00);

QColor captionColour(const QLabel *caption)
{
    return caption->palette().color(QPalette::WindowText);
}
} // namespace

class FieldEditing : public EditorWindowFixture
{
};

// Selecting a button loads all eight fields from its slot; a slot never written empties them.
TEST_F(FieldEditing, SelectionLoadsTheSlotOrEmptiesTheFields)
{
    setButtons({"Home", "News", "Mail"}, 0);
    model().clearSlot(2);
    const struct {
        int row;
        QStringList expected;
    } rows[] = {
        {1, valuesOf("News")},
        {2, QStringList(8, QString())},
        {0, valuesOf("Home")},
    };
    for (const auto &row : rows) {
        model().select(row.row);
        EXPECT_EQ(fieldTexts(), row.expected) << "row " << row.row;
    }
}

// A click and an arrow key in the list run the selection handling, which moves the focus to Normal_Button.
TEST_F(FieldEditing, UserSelectionInTheListLoadsTheFields)
{
    setButtons({"Home", "News", "Mail"}, 0);
    showActive();
    QListView *list = control<QListView>("List_buttons");

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowRect(list, 2).center());
    EXPECT_EQ(fieldTexts(), valuesOf("Mail"));
    EXPECT_EQ(QApplication::focusWidget(), control<FieldEdit>("Normal_Button"));

    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(currentRow(list), 1);
    EXPECT_EQ(fieldTexts(), valuesOf("News"));
}

// Typing stores each field into its own value of the selected slot and nowhere else.
TEST_F(FieldEditing, TypingStoresIntoTheSelectedSlot)
{
    setButtons({"Home", "News"}, 0);
    model().clearSlot(1);
    model().select(1);
    const QStringList typed = {"n.gif", "o.gif", "c.gif", "h.gif", "n.htm", "Latest news", "88", "31"};
    for (int field = 0; field < 8; ++field)
        typeInto(buttonFields()[field], typed[field]);

    EXPECT_EQ(slotValues(1), typed);
    EXPECT_EQ(slotValues(0), valuesOf("Home"));
}

// A field emptied by hand keeps its value in the table: selecting the button again shows it again.
TEST_F(FieldEditing, EmptiedFieldComesBackOnReselection)
{
    setButtons({"Home", "News"}, 1);
    model().clearSlot(0);
    model().select(0);
    typeInto(control<FieldEdit>("Normal_Button"), "home.gif");
    emptyByHand(control<FieldEdit>("Normal_Button"));
    EXPECT_EQ(control<FieldEdit>("Normal_Button")->text(), "");
    EXPECT_EQ(model().value(0, ButtonField::Normal_Button), "home.gif");

    model().select(1);
    model().select(0);
    EXPECT_EQ(control<FieldEdit>("Normal_Button")->text(), "home.gif");
}

// A value longer than a line edit's usual cap of 32767 characters is shown and kept whole.
TEST_F(FieldEditing, LongValueSurvivesTheField)
{
    setButtons({"Home"}, 0);
    const QString longText(40000, QLatin1Char('s'));
    model().setValue(0, ButtonField::Status_Bar_Text, longText);
    model().select(0);
    EXPECT_EQ(control<FieldEdit>("Status_Bar_Text")->text().size(), longText.size());
    EXPECT_EQ(model().value(0, ButtonField::Status_Bar_Text).size(), longText.size());
}

// Line breaks pasted into a field become spaces, so the value stays one line for schemes and pages.
TEST_F(FieldEditing, PastedLineBreaksBecomeSpaces)
{
    setButtons({"Home"}, 0);
    showActive();
    QApplication::clipboard()->setText("Welcome\r\nto our\n\nsite");
    control<FieldEdit>("Status_Bar_Text")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control<FieldEdit>("Status_Bar_Text"), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(control<FieldEdit>("Status_Bar_Text"), "!");
    EXPECT_EQ(control<FieldEdit>("Status_Bar_Text")->text(), "Welcome to our site!");
    EXPECT_EQ(model().value(0, ButtonField::Status_Bar_Text), "Welcome to our site!");
}

// Typing while no button is selected changes only the field.
TEST_F(FieldEditing, TypingWithoutSelectionStoresNothing)
{
    setButtons({"Home"}, 0);
    model().select(-1);
    const ButtonTable before = model().table();
    typeInto(control<FieldEdit>("Mouse_Over"), "x.gif");
    EXPECT_EQ(control<FieldEdit>("Mouse_Over")->text(), "Home-over.gifx.gif");
    EXPECT_EQ(model().table(), before);
}

// Object names of a switch and what it switches.
struct SwitchCase {
    const char *toggle;
    const char *field;
    const char *disableLabel;
    const char *caption;
    ButtonField value;
};

const SwitchCase Switches[] = {
    {"No_Highlight", "HighLight", "Label3", "Highl_Label", ButtonField::HighLight},
    {"No_On_Click", "On_Click", "Label2", "On_Clck_Lab", ButtonField::On_Click},
    {"No_Status_Bar", "Status_Bar_Text", "Label13", "Stat_bar_Label", ButtonField::Status_Bar_Text},
};

// A switch turned on disables, empties and hides its field so "DISABLE" shows, and browns its
// caption; turned off it shows the field again, still empty, while the table kept the value.
TEST_F(FieldEditing, SwitchOnAndOffWithoutReselection)
{
    setButtons({"Home"}, 0);
    showActive();
    for (const SwitchCase &row : Switches) {
        SCOPED_TRACE(row.toggle);
        QPushButton *toggle = control<QPushButton>(row.toggle);
        FieldEdit *field = control<FieldEdit>(row.field);
        const QString stored = model().value(0, row.value);

        click(toggle);
        EXPECT_FALSE(field->isEnabled());
        EXPECT_FALSE(field->isVisible());
        EXPECT_TRUE(control<QLabel>(row.disableLabel)->isVisible());
        EXPECT_EQ(field->text(), "");
        EXPECT_EQ(captionColour(control<QLabel>(row.caption)), SwitchedOffCaption);

        click(toggle);
        EXPECT_TRUE(field->isEnabled());
        EXPECT_TRUE(field->isVisible());
        EXPECT_EQ(field->text(), "");
        EXPECT_EQ(captionColour(control<QLabel>(row.caption)), QColor(Qt::white));
        EXPECT_EQ(model().value(0, row.value), stored);
    }
}

// A selection made while a switch is on fills its hidden field; turning the switch off shows that value.
TEST_F(FieldEditing, SelectionFillsTheHiddenField)
{
    setButtons({"Home", "News"}, 0);
    showActive();
    for (const SwitchCase &row : Switches) {
        SCOPED_TRACE(row.toggle);
        model().select(0);
        click(control(row.toggle));
        model().select(1);
        FieldEdit *field = control<FieldEdit>(row.field);
        EXPECT_FALSE(field->isVisible());
        EXPECT_EQ(field->text(), model().value(1, row.value));

        click(control(row.toggle));
        EXPECT_TRUE(field->isVisible());
        EXPECT_EQ(field->text(), model().value(1, row.value));
    }
}

// A switch set from code, as a scheme load does, gets the same reaction as a click.
TEST_F(FieldEditing, SwitchSetFromCodeReacts)
{
    setButtons({"Home"}, 0);
    control<QPushButton>("No_On_Click")->setChecked(true);
    EXPECT_FALSE(control<FieldEdit>("On_Click")->isEnabled());
    EXPECT_EQ(control<FieldEdit>("On_Click")->text(), "");
    EXPECT_EQ(model().value(0, ButtonField::On_Click), "Home-click.gif");
}

// With the lock on both size fields refuse typing; switched off they take it again.
TEST_F(FieldEditing, LockStopsTypingInTheSizeFields)
{
    setButtons({"Home"}, 0);
    showActive();
    click(control<QPushButton>("Lock_Height_Width"));
    for (FieldEdit *size : {control<FieldEdit>("Img_Width"), control<FieldEdit>("Img_Height")}) {
        EXPECT_FALSE(size->isEnabled());
        QTest::keyClicks(size, "9");
    }
    EXPECT_EQ(slotValues(0).mid(6), QStringList({"Home1", "Home2"}));

    click(control<QPushButton>("Lock_Height_Width"));
    for (FieldEdit *size : {control<FieldEdit>("Img_Width"), control<FieldEdit>("Img_Height")}) {
        EXPECT_TRUE(size->isEnabled());
        QTest::keyClicks(size, "9");
    }
    EXPECT_EQ(slotValues(0).mid(6), QStringList({"Home19", "Home29"}));
}

// Enter moves the focus down the form as Tab would, past a hidden field, and types nothing.
TEST_F(FieldEditing, EnterMovesToTheNextField)
{
    setButtons({"Home"}, 0);
    showActive();
    const struct {
        FieldEdit *from;
        FieldEdit *to;
    } rows[] = {
        {control<FieldEdit>("Normal_Button"), control<FieldEdit>("Mouse_Over")},
        {control<FieldEdit>("Mouse_Over"), control<FieldEdit>("On_Click")},
        {control<FieldEdit>("On_Click"), control<FieldEdit>("HighLight")},
        {control<FieldEdit>("HighLight"), control<FieldEdit>("Link_To")},
        {control<FieldEdit>("Link_To"), control<FieldEdit>("Btn_Bg")},
        {control<FieldEdit>("Btn_Bg"), control<FieldEdit>("Status_Bar_Text")},
        {control<FieldEdit>("Status_Bar_Text"), control<FieldEdit>("Img_Width")},
        {control<FieldEdit>("Img_Width"), control<FieldEdit>("Img_Height")},
    };
    for (const auto &row : rows) {
        row.from->setFocus(Qt::MouseFocusReason);
        const QString before = row.from->text();
        QTest::keyClick(row.from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), row.to) << row.from->objectName().toStdString();
        EXPECT_EQ(row.from->text(), before);
    }

    click(control<QPushButton>("No_On_Click"));
    control<FieldEdit>("Mouse_Over")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(control<FieldEdit>("Mouse_Over"), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), control<FieldEdit>("HighLight"));
}

// Enter in Img_Height goes back to Normal_Button, whose whole text is selected and whose picture is
// previewed.
TEST_F(FieldEditing, EnterInHeightReturnsToNormalButton)
{
    placePicture("home.gif");
    setButtons({"Home"}, 0);
    model().setValue(0, ButtonField::Normal_Button, "home.gif");
    model().select(0);
    showActive();

    control<FieldEdit>("Img_Height")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(control<FieldEdit>("Img_Height"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), control<FieldEdit>("Normal_Button"));
    EXPECT_EQ(control<FieldEdit>("Normal_Button")->selectedText(), "home.gif");
    EXPECT_EQ(previewPicture(), HomeSize);
    EXPECT_EQ(control<FieldEdit>("Img_Height")->text(), "Home2");
}

// Every field selects its whole text on receiving the focus, so the next key replaces it.
TEST_F(FieldEditing, FocusSelectsTheWholeText)
{
    setButtons({"Home"}, 0);
    control<FieldEdit>("Btn_Bg")->setText("bg.jpg");
    showActive();
    QList<FieldEdit *> fields = buttonFields();
    fields << control<FieldEdit>("Btn_Bg");
    for (FieldEdit *field : fields) {
        control<QListView>("List_buttons")->setFocus(Qt::OtherFocusReason);
        field->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(field->selectedText(), field->text()) << field->objectName().toStdString();
    }

    control<FieldEdit>("Status_Bar_Text")->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(control<FieldEdit>("Status_Bar_Text"), "Welcome");
    EXPECT_EQ(model().value(0, ButtonField::Status_Bar_Text), "Welcome");
}

// A list key that selects another button while Normal_Button already has the focus previews the
// newly selected button's picture, as a click on its row does, and selects its whole text.
TEST_F(FieldEditing, ListKeysFromNormalButtonPreviewTheSelectedButton)
{
    placePicture("home.gif");
    placePicture("over.gif");
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int previewedFirst; // the button whose picture the focus previewed
        QString normal;     // the selected button's picture after the key
        QSize preview;
    } rows[] = {
        {"Alt+Delete", Qt::Key_Delete, Qt::AltModifier, 0, "over.gif", OverSize},
        {"Ctrl+D", Qt::Key_D, Qt::ControlModifier, 1, "home.gif", HomeSize},
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier, 1, "home.gif", HomeSize},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        setButtons({"Home", "News"}, row.previewedFirst);
        model().setValue(0, ButtonField::Normal_Button, "home.gif");
        model().setValue(1, ButtonField::Normal_Button, "over.gif");
        showActive();
        auto *normal = control<FieldEdit>("Normal_Button");
        control<FieldEdit>("Link_To")->setFocus(Qt::MouseFocusReason);
        model().select(row.previewedFirst);
        normal->setFocus(Qt::MouseFocusReason);
        model().select(0);
        ASSERT_EQ(QApplication::focusWidget(), normal);

        QTest::keyClick(normal, row.key, row.modifiers);
        EXPECT_EQ(normal->text(), row.normal);
        EXPECT_EQ(normal->selectedText(), row.normal);
        EXPECT_EQ(previewPicture(), row.preview);
    }
}
