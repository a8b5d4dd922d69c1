#include "tests/editor/EditorWindowFixture.h"

#include "pages/GenerationRun.h"
#include "tests/support/ShownTip.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {
// Sets no buttons of its own; a test that depends on names or a selection calls setButtons()
// first.
class Keys : public EditorWindowFixture
{
protected:
    // Qt reports a focus widget only in an active window, and press() relies on that.
    void SetUp() override { showActive(); }

    // A failed assertion here returns from press() alone: the key isn't sent, but the calling test
    // runs on to its own checks.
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
        {"F5", "Link_To", Qt::Key_F5, Qt::NoModifier, {Kind::Open}, ""},
        {"Ctrl+Enter",
         "Img_Height",
         Qt::Key_Return,
         Qt::ControlModifier,
         {Kind::Findings, Kind::Message},
         CompletionMessage},
        // The findings the row above wrote anyway are not asked about again.
        {"Ctrl+Enter on the keypad",
         "List_buttons",
         Qt::Key_Enter,
         Qt::ControlModifier | Qt::KeypadModifier,
         {Kind::Message},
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

// Insert, Ctrl+D, F2, Alt+Delete, Alt+Up and Alt+Down run the list operations on the selected
// button wherever the focus is, the list or a field, with their own steps (the last button stays,
// the fields take the focus), and never change a field's text.
TEST_F(Keys, ListKeysRunTheListOperationsFromAnywhere)
{
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList names;
        int selected;
    } rows[] = {
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier, {"Home", "Links", "News"}, 2},
        {"Alt+Up", Qt::Key_Up, Qt::AltModifier, {"News", "Home", "Links"}, 0},
        {"Insert", Qt::Key_Insert, Qt::NoModifier, {"Home", "News", "Links", "New Button"}, 3},
        {"Ctrl+D", Qt::Key_D, Qt::ControlModifier, {"Home", "News", "News copy", "Links"}, 2},
        {"Alt+Delete", Qt::Key_Delete, Qt::AltModifier, {"Home", "Links"}, 0},
        {"F2", Qt::Key_F2, Qt::NoModifier, {"Home", "Contact", "Links"}, 1},
    };
    for (const char *focus : {"List_buttons", "Normal_Button", "Status_Bar_Text"}) {
        for (const auto &row : rows) {
            SCOPED_TRACE(std::string(row.name) + " in " + focus);
            setButtons({"Home", "News", "Links"}, 1);
            services.clear();
            if (row.key == Qt::Key_F2)
                services.answerInput("Contact");
            press(focus, row.key, row.modifiers);
            EXPECT_EQ(names(), row.names);
            EXPECT_EQ(currentRow(control<QListView>("List_buttons")), row.selected);
            EXPECT_EQ(fieldTexts(), slotValues(row.selected));
            EXPECT_EQ(QApplication::focusWidget(), control("Normal_Button"));
            EXPECT_TRUE(services.allAnswersUsed());
        }
    }
    ASSERT_EQ(services.callsOf(DesktopCall::Kind::Input).size(), 1);
    EXPECT_EQ(services.callsOf(DesktopCall::Kind::Input)[0].text, "New button's name?");
}

// After a click on a row the keys act on that row, although the click put the focus in
// Normal_Button with its text selected; plain Delete there deletes text, in the list the button.
TEST_F(Keys, KeysAfterAClickActOnTheClickedRow)
{
    setButtons({"Home", "News", "Links"}, 0);
    auto *list = control<QListView>("List_buttons");
    auto *field = control<FieldEdit>("Normal_Button");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowRect(list, 2).center());
    ASSERT_EQ(QApplication::focusWidget(), field);
    ASSERT_EQ(field->selectedText(), "Links.gif");

    services.answerInput("Contact");
    QTest::keyClick(field, Qt::Key_F2);
    EXPECT_EQ(names(), (QStringList{"Home", "News", "Contact"}));
    EXPECT_EQ(field->text(), "Links.gif");
    QTest::keyClick(field, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(names(), (QStringList{"Home", "Contact", "News"}));

    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(names(), (QStringList{"Home", "Contact", "News"}));
    QTest::keyClick(field, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(names(), (QStringList{"Home", "News"}));

    press("List_buttons", Qt::Key_Delete);
    EXPECT_EQ(names(), QStringList{"News"});
    press("List_buttons", Qt::Key_Delete);
    EXPECT_EQ(names(), QStringList{"News"}) << "the last button stays";
}

// The list's context menu holds the six list operations, each with its key; its entries run them.
TEST_F(Keys, ContextMenuOffersTheListOperations)
{
    setButtons({"Home", "News"}, 0);
    auto *list = control<QListView>("List_buttons");
    const auto openMenu = [&](int row) {
        const QPoint at = rowRect(list, row).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    };
    QMenu *menu = openMenu(1);
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{"Add\tInsert", "Duplicate\tCtrl+D", "Rename\tF2", "Delete\tAlt+Delete",
                                    "Move up\tAlt+Up", "Move down\tAlt+Down", "Make sub-button\tAlt+Right",
                                    "Make top button\tAlt+Left"}));
    menu->actions()[1]->trigger();
    menu->close();
    EXPECT_EQ(names(), (QStringList{"Home", "News", "News copy"}));

    menu = openMenu(0);
    ASSERT_NE(menu, nullptr);
    menu->actions()[5]->trigger();
    menu->close();
    EXPECT_EQ(names(), (QStringList{"News", "Home", "News copy"}));
}

// Each picture's tip, the Look button's and the list's, names its key below the tooltip, which stays
// as it is.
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
        {"Btn_Add", "Add New Button", "Shortcut: Insert"},
        {"Btn_Delete", "Delete Selected Button", "Shortcut: Alt+Delete"},
        {"Img_Edit", "Edit/Rename Button", "Shortcut: F2"},
        {"Img_Arrow_Up", "Move selected Button up", "Shortcut: Alt+Up"},
        {"Img_Arrow_Down", "Move selected Button down", "Shortcut: Alt+Down"},
        {"Page_Settings", "The page's own title, language, direction and description.", "Shortcut: Ctrl+P"},
        {"Btn_Look", "Draw the buttons' pictures from a look: presets, shapes, fonts, colours.", "Shortcut: Ctrl+L"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.control);
        QWidget *picture = control(row.control);
        EXPECT_EQ(shownToolTip(picture), row.tooltip + "\n" + row.keyLine);
        EXPECT_EQ(picture->toolTip(), row.tooltip);
    }
    auto *list = control<QListView>("List_buttons");
    const QString listTooltip = R"(DoubleClick on the "New Button", to change selected button's name)";
    EXPECT_EQ(shownToolTip(list->viewport()),
              listTooltip +
                  "\nInsert adds, Ctrl+D duplicates, F2 renames, Alt+Delete deletes, Alt+Up moves up, "
                  "Alt+Down moves down, Alt+Right makes a sub-button, Alt+Left makes a top button.");
    EXPECT_EQ(list->toolTip(), listTooltip);
}
