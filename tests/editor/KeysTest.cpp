#include "tests/editor/EditorWindowFixture.h"

#include "pages/GenerationRun.h"
#include "tests/support/ShownTip.h"

namespace {
class Keys : public EditorWindowFixture
{
protected:
    void SetUp() override { showActive(); }

    void press(const QString &focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = control(focus);
        target->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), target);
        QTest::keyClick(target, key, modifiers);
    }
};
} // namespace

// Each window key does what its picture's click does, wherever the focus is, and takes the key
// from the field it is typed in (Enter there would move the focus on).
TEST_F(Keys, WindowKeysClickTheirPictures)
{
    using Kind = DesktopCall::Kind;
    const struct {
        const char *name;
        const char *focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QList<Kind> asked;
        QString detail; // the last: the dialog's title, the message or the opened item
    } rows[] = {
        {"Ctrl+S", "Normal_Button", Qt::Key_S, Qt::ControlModifier, {Kind::SaveFile}, "Save ZELKOR Scheme"},
        {"Ctrl+O", "List_buttons", Qt::Key_O, Qt::ControlModifier, {Kind::OpenFile}, "Load ZELKOR Scheme"},
        {"F5", "Link_To", Qt::Key_F5, Qt::NoModifier, {Kind::Findings, Kind::Open}, ""},
        {"Ctrl+Enter",
         "Img_Height",
         Qt::Key_Return,
         Qt::ControlModifier,
         {Kind::Findings, Kind::Message},
         CompletionMessage},
        {"Ctrl+Enter on the keypad",
         "List_buttons",
         Qt::Key_Enter,
         Qt::ControlModifier | Qt::KeypadModifier,
         {Kind::Findings, Kind::Message},
         CompletionMessage},
        {"F1",
         "Status_Bar_Text",
         Qt::Key_F1,
         Qt::NoModifier,
         {Kind::Open},
         appDir.path() + "/help/online-help.htm"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        services.clear();
        QFile::remove(workDir.filePath("index.htm"));
        if (row.asked.contains(Kind::SaveFile) || row.asked.contains(Kind::OpenFile))
            services.answerFile(std::nullopt);
        // The empty button's findings, written past.
        if (row.asked.contains(Kind::Findings))
            services.answerFindings({FindingsAnswer::Choice::WriteAnyway});

        press(row.focus, row.key, row.modifiers);

        QList<Kind> asked;
        for (const DesktopCall &call : services.calls())
            asked << call.kind;
        ASSERT_EQ(asked, row.asked);
        const DesktopCall &call = services.calls().last();
        if (call.kind == Kind::Message)
            EXPECT_EQ(call.text, row.detail);
        else if (call.kind == Kind::Open && !row.detail.isEmpty())
            EXPECT_EQ(call.item, row.detail);
        else if (call.kind != Kind::Open)
            EXPECT_EQ(call.file.title, row.detail);
        EXPECT_EQ(QApplication::focusWidget(), control(row.focus));
    }
    EXPECT_TRUE(QFile::exists(workDir.filePath("~index.htm"))) << "F5 ran the live test";
}

// While the list has the focus, Insert, Delete, F2, Alt+Up and Alt+Down run the list operations,
// with their own steps (the last button stays, the fields take the focus); in a field the same
// keys edit the field.
TEST_F(Keys, ListKeysRunTheListOperations)
{
    setButtons({"Home", "News", "Links"}, 1);
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList names;
        int selected;
    } rows[] = {
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier, {"Home", "Links", "News"}, 2},
        {"Alt+Up", Qt::Key_Up, Qt::AltModifier, {"Home", "News", "Links"}, 1},
        {"Insert", Qt::Key_Insert, Qt::NoModifier, {"Home", "News", "Links", "New Button"}, 3},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, {"Home", "News", "Links"}, 2},
        {"F2", Qt::Key_F2, Qt::NoModifier, {"Home", "News", "Contact"}, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.key == Qt::Key_F2)
            services.answerInput("Contact");
        press("List_buttons", row.key, row.modifiers);
        EXPECT_EQ(names(), row.names);
        EXPECT_EQ(control<QListWidget>("List_buttons")->currentRow(), row.selected);
        EXPECT_EQ(QApplication::focusWidget(), control("Normal_Button"));
    }
    ASSERT_EQ(services.callsOf(DesktopCall::Kind::Input).size(), 1);
    EXPECT_EQ(services.callsOf(DesktopCall::Kind::Input)[0].text, "New button's name?");

    setButtons({"Home"}, 0);
    press("List_buttons", Qt::Key_Delete);
    EXPECT_EQ(names(), QStringList{"Home"});

    setButtons({"Home", "News"}, 1);
    auto *field = control<FieldEdit>("Normal_Button");
    press("Normal_Button", Qt::Key_Home);
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Delete, Qt::NoModifier},
                                         {Qt::Key_Insert, Qt::NoModifier},
                                         {Qt::Key_F2, Qt::NoModifier},
                                         {Qt::Key_Up, Qt::AltModifier}})
        QTest::keyClick(field, key, modifiers);
    EXPECT_EQ(field->text(), "ews.gif");
    EXPECT_EQ(names(), (QStringList{"Home", "News"}));
    EXPECT_EQ(control<QListWidget>("List_buttons")->currentRow(), 1);
}

// Each picture's tip, and the list's, names its key below the tooltip, which stays as it is.
TEST_F(Keys, TipsNameTheKeys)
{
    const struct {
        const char *control;
        QString tooltip;
        QString keyLine;
    } rows[] = {
        {"Img_SaveScheme",
         "Save button's scheme to disk",
         "Shortcut: Ctrl+S saves in place, Ctrl+Shift+S asks for a name"},
        {"Img_OpenScheme", "Load button's scheme from disk", "Right-click: the recent schemes\nShortcut: Ctrl+O"},
        {"Img_Clipboard", "Test it on your browser!", "Shortcut: F5"},
        {"Btn_Help", "Help file of Zelkor", "Shortcut: F1"},
        {"Btn_Help2", "Help file of Zelkor", "Shortcut: F1"},
        {"Btn_Add", "Add New Button", "Shortcut in the list: Insert"},
        {"Btn_Delete", "Delete Selected Button", "Shortcut in the list: Delete"},
        {"Img_Edit", "Edit/Rename Button", "Shortcut in the list: F2"},
        {"Img_Arrow_Up", "Move selected Button up", "Shortcut in the list: Alt+Up"},
        {"Img_Arrow_Down", "Move selected Button down", "Shortcut in the list: Alt+Down"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.control);
        QWidget *picture = control(row.control);
        EXPECT_EQ(shownToolTip(picture), row.tooltip + "\n" + row.keyLine);
        EXPECT_EQ(picture->toolTip(), row.tooltip);
    }
    auto *list = control<QListWidget>("List_buttons");
    const QString listTooltip = R"(DoubleClick on the "New Button", to change selected button's name)";
    EXPECT_EQ(shownToolTip(list->viewport()),
              listTooltip +
                  "\nInsert adds, Delete deletes, F2 renames, Alt+Up moves up, Alt+Down moves down.");
    EXPECT_EQ(list->toolTip(), listTooltip);
}
