#include "tests/editor/EditorWindowFixture.h"

#include <QAction>

namespace {
const QStringList NoValues(8, QString());
} // namespace

class ListOperations : public EditorWindowFixture
{
};

// The add stores the fields into the selected slot, appends "New Button" and selects it with
// empty fields, the lock off and the default picture, on lists of one, two and three entries.
TEST_F(ListOperations, AddStoresTheFieldsAndSelectsAnEmptyNewButton)
{
    showActive();
    const struct {
        QStringList names;
        int selected;
    } rows[] = {
        {{"A"}, 0}, {{"A", "B"}, 0}, {{"A", "B"}, 1}, {{"A", "B", "C"}, 2}, {{"A", "B", "C"}, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.names.join(",").toStdString() + " selected " + std::to_string(row.selected));
        setButtons(row.names, row.selected);
        typeInto(control<FieldEdit>("Link_To"), "#top");
        control<PreviewBox>("Image_Preview")->showNothing();
        control<QPushButton>("Lock_Height_Width")->setChecked(true);
        QStringList stored = valuesOf(row.names[row.selected]);
        stored[int(ButtonField::Link_To)] += "#top";

        click(control<ClickablePicture>("Btn_Add"));

        EXPECT_EQ(names(), row.names + QStringList{"New Button"});
        const int added = int(row.names.size());
        EXPECT_EQ(currentRow(control<QListView>("List_buttons")), added);
        EXPECT_EQ(slotValues(row.selected), stored);
        EXPECT_EQ(slotValues(added), NoValues);
        EXPECT_EQ(fieldTexts(), NoValues);
        EXPECT_FALSE(control<QPushButton>("Lock_Height_Width")->isChecked());
        EXPECT_TRUE(control<FieldEdit>("Img_Width")->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), control<FieldEdit>("Normal_Button"));
        for (int k = 0; k < added; ++k) {
            if (k != row.selected)
                EXPECT_EQ(slotValues(k), valuesOf(row.names[k])) << "slot " << k;
        }
    }
}

// Without a selection the add stores the fields nowhere and still selects the new button.
TEST_F(ListOperations, AddWithoutSelectionStoresNothing)
{
    setButtons({"A", "B"}, -1);
    typeInto(control<FieldEdit>("Link_To"), "#top");
    click(control<ClickablePicture>("Btn_Add"));
    EXPECT_EQ(names(), QStringList({"A", "B", "New Button"}));
    EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 2);
    EXPECT_EQ(slotValues(0), valuesOf("A"));
    EXPECT_EQ(slotValues(1), valuesOf("B"));
    EXPECT_EQ(fieldTexts(), NoValues);
}

// A field emptied by hand is stored as empty by the add, overwriting the older value.
TEST_F(ListOperations, AddStoresAnEmptiedFieldAsEmpty)
{
    setButtons({"A", "B"}, 0);
    emptyByHand(control<FieldEdit>("Mouse_Over"));
    ASSERT_EQ(model().value(0, ButtonField::Mouse_Over), "A-over.gif");

    click(control<ClickablePicture>("Btn_Add"));
    EXPECT_EQ(model().value(0, ButtonField::Mouse_Over), "");
    model().select(0);
    EXPECT_EQ(control<FieldEdit>("Mouse_Over")->text(), "");
}

// The new button starts empty even when its slot held values left behind, as after a scheme load.
TEST_F(ListOperations, AddEmptiesALeftoverSlot)
{
    setButtons({"A", "B"}, 0);
    setSlot(2, valuesOf("Leftover"));
    click(control<ClickablePicture>("Btn_Add"));
    EXPECT_EQ(fieldTexts(), NoValues);
    EXPECT_EQ(slotValues(2), NoValues);
}

// The add shows the default picture at the size it gives the box.
TEST_F(ListOperations, AddShowsTheDefaultPicture)
{
    setButtons({"A"}, 0);
    control<PreviewBox>("Image_Preview")->showNothing();
    control<PreviewBox>("Image_Preview")->resetSize();
    click(control<ClickablePicture>("Btn_Add"));
    EXPECT_EQ(previewPicture(), JsiconSize);
    EXPECT_EQ(previewBox(), withBorder(JsiconSize));
}

// With 51 buttons the add says so and changes nothing: a 52nd button would have no slot.
TEST_F(ListOperations, AddStopsAtFiftyOneButtons)
{
    QStringList many;
    for (int k = 0; k < ButtonTable::SlotCount; ++k)
        many << QStringLiteral("B%1").arg(k);
    setButtons(many, 50);
    typeInto(control<FieldEdit>("Link_To"), "x");
    const ButtonTable before = model().table();
    const QStringList fieldsBefore = fieldTexts();

    click(control<ClickablePicture>("Btn_Add"));
    EXPECT_EQ(services.messageTexts(), QStringList{"A menu holds at most 51 buttons."});
    EXPECT_EQ(names(), many);
    EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 50);
    EXPECT_EQ(model().table(), before);
    EXPECT_EQ(fieldTexts(), fieldsBefore);

    // One fewer, and the add works up to the last slot.
    pickRow(control<QListView>("List_buttons"), 0);
    click(control<ClickablePicture>("Btn_Delete"));
    click(control<ClickablePicture>("Btn_Add"));
    EXPECT_EQ(rowCount(control<QListView>("List_buttons")), 51);
    EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 50);
    EXPECT_EQ(services.messageTexts().size(), 1);
}

// A duplicate is a new button right after the selected one, named "NAME copy", with the eight
// values its slot holds, selected; the later buttons keep theirs, and a full menu takes none.
TEST_F(ListOperations, DuplicateAddsACopyAfterTheButton)
{
    setButtons({"Home", "News", "Links"}, 1);
    findControl<QAction>(&window, "duplicateButton")->trigger();
    EXPECT_EQ(names(), (QStringList{"Home", "News", "News copy", "Links"}));
    EXPECT_EQ(slotValues(2), valuesOf("News"));
    EXPECT_EQ(slotValues(3), valuesOf("Links"));
    EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 2);
    EXPECT_EQ(fieldTexts(), valuesOf("News"));

    QStringList many;
    for (int k = 0; k < ButtonTable::SlotCount; ++k)
        many << QStringLiteral("B%1").arg(k);
    setButtons(many, 3);
    const ButtonTable before = model().table();
    findControl<QAction>(&window, "duplicateButton")->trigger();
    EXPECT_EQ(services.messageTexts(), QStringList{"A menu holds at most 51 buttons."});
    EXPECT_EQ(names(), many);
    EXPECT_EQ(model().table(), before);
}

// The delete shifts the later slots up, empties the one past the shortened list and selects
// the entry before the deleted one (or the new first one).
TEST_F(ListOperations, DeleteShiftsSlotsAndSelectsTheEntryBefore)
{
    const struct {
        QStringList names;
        int selected;
        QStringList expectedNames;
        int expectedSelected;
    } rows[] = {
        {{"A", "B"}, 0, {"B"}, 0},           {{"A", "B"}, 1, {"A"}, 0},
        {{"A", "B", "C"}, 0, {"B", "C"}, 0}, {{"A", "B", "C"}, 1, {"A", "C"}, 0},
        {{"A", "B", "C"}, 2, {"A", "B"}, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.names.join(",").toStdString() + " deleting " + std::to_string(row.selected));
        setButtons(row.names, row.selected);
        click(control<ClickablePicture>("Btn_Delete"));

        EXPECT_EQ(names(), row.expectedNames);
        EXPECT_EQ(currentRow(control<QListView>("List_buttons")), row.expectedSelected);
        for (int k = 0; k < row.expectedNames.size(); ++k)
            EXPECT_EQ(slotValues(k), valuesOf(row.expectedNames[k])) << "slot " << k;
        EXPECT_EQ(slotValues(int(row.names.size()) - 1), NoValues);
        EXPECT_EQ(fieldTexts(), valuesOf(row.expectedNames[row.expectedSelected]));
    }
}

// After a delete, a button added next starts with empty fields.
TEST_F(ListOperations, AddAfterDeleteStartsEmpty)
{
    setButtons({"A", "B", "C"}, 0);
    click(control<ClickablePicture>("Btn_Delete"));
    click(control<ClickablePicture>("Btn_Add"));
    EXPECT_EQ(names(), QStringList({"B", "C", "New Button"}));
    EXPECT_EQ(fieldTexts(), NoValues);
    EXPECT_EQ(slotValues(0), valuesOf("B"));
    EXPECT_EQ(slotValues(1), valuesOf("C"));
}

// The last remaining button, or no selection at all, can't be deleted.
TEST_F(ListOperations, DeleteWithOneEntryOrNoSelectionDoesNothing)
{
    const struct {
        QStringList names;
        int selected;
    } rows[] = {{{"A"}, 0}, {{"A", "B"}, -1}};
    for (const auto &row : rows) {
        setButtons(row.names, row.selected);
        const ButtonTable before = model().table();
        click(control<ClickablePicture>("Btn_Delete"));
        EXPECT_EQ(names(), row.names);
        EXPECT_EQ(model().table(), before);
    }
}

// A move swaps the name and all eight values with the neighbour and keeps the entry selected;
// the first entry up, the last one down and moves without a selection do nothing.
TEST_F(ListOperations, MovesSwapWithTheNeighbour)
{
    enum Direction { Up, Down };
    const struct {
        QStringList names;
        int selected;
        Direction direction;
        QStringList expectedNames;
        int expectedSelected;
    } rows[] = {
        {{"A"}, 0, Up, {"A"}, 0},
        {{"A"}, 0, Down, {"A"}, 0},
        {{"A", "B"}, 0, Down, {"B", "A"}, 1},
        {{"A", "B"}, 1, Up, {"B", "A"}, 0},
        {{"A", "B"}, 0, Up, {"A", "B"}, 0},
        {{"A", "B"}, 1, Down, {"A", "B"}, 1},
        {{"A", "B", "C"}, 1, Up, {"B", "A", "C"}, 0},
        {{"A", "B", "C"}, 1, Down, {"A", "C", "B"}, 2},
        {{"A", "B", "C"}, 2, Down, {"A", "B", "C"}, 2},
        {{"A", "B", "C"}, -1, Down, {"A", "B", "C"}, -1},
        {{"A", "B", "C"}, -1, Up, {"A", "B", "C"}, -1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.names.join(",").toStdString() + " moving " + std::to_string(row.selected) +
                     (row.direction == Up ? " up" : " down"));
        setButtons(row.names, row.selected);
        click(row.direction == Up ? control<ClickablePicture>("Img_Arrow_Up")
                                  : control<ClickablePicture>("Img_Arrow_Down"));

        EXPECT_EQ(names(), row.expectedNames);
        EXPECT_EQ(currentRow(control<QListView>("List_buttons")), row.expectedSelected);
        for (int k = 0; k < row.expectedNames.size(); ++k)
            EXPECT_EQ(slotValues(k), valuesOf(row.expectedNames[k])) << "slot " << k;
        if (row.expectedSelected >= 0)
            EXPECT_EQ(fieldTexts(), valuesOf(row.expectedNames[row.expectedSelected]));
    }
}

// The rename asks with its prompt and title; a non-empty answer becomes the name exactly as typed.
TEST_F(ListOperations, RenameTakesTheAnswerAsTyped)
{
    const struct {
        QString answer;
        QString expectedName;
    } rows[] = {
        {"Contact us", "Contact us"}, {"  spaced  ", "  spaced  "}, {"", "B"}, // Cancel
    };
    for (const auto &row : rows) {
        setButtons({"A", "B", "C"}, 1);
        services.clear();
        services.answerInput(row.answer);
        click(control<ClickablePicture>("Img_Edit"));

        ASSERT_EQ(services.callsOf(DesktopCall::Kind::Input).size(), 1);
        const DesktopCall asked = services.callsOf(DesktopCall::Kind::Input).first();
        EXPECT_EQ(asked.text, "New button's name?");
        EXPECT_EQ(asked.title, "Change button's name");
        EXPECT_EQ(asked.defaultText, "");
        EXPECT_EQ(names(), QStringList({"A", row.expectedName, "C"}));
        EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 1);
    }
}

// A line break pasted into the new name becomes a space: a scheme line can't hold the name otherwise.
TEST_F(ListOperations, RenameJoinsTheLinesOfTheAnswer)
{
    setButtons({"A", "B"}, 1);
    services.answerInput("Contact\r\nus");
    click(control<ClickablePicture>("Img_Edit"));
    EXPECT_EQ(names(), QStringList({"A", "Contact us"}));
}

// The rename selects its entry again, so the selection handling reloads the fields from the slot.
TEST_F(ListOperations, RenameReloadsTheFields)
{
    setButtons({"A", "B"}, 0);
    emptyByHand(control<FieldEdit>("Normal_Button"));
    services.answerInput("Home");
    click(control<ClickablePicture>("Img_Edit"));
    EXPECT_EQ(control<FieldEdit>("Normal_Button")->text(), "A.gif");
}

// A double-click on an entry renames that entry.
TEST_F(ListOperations, DoubleClickOnAnEntryRenamesIt)
{
    setButtons({"A", "B", "C"}, 0);
    showActive();
    QListView *list = control<QListView>("List_buttons");
    const QPoint onC = rowRect(list, 2).center();
    services.answerInput("Contact");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onC);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, onC);
    EXPECT_EQ(names(), QStringList({"A", "B", "Contact"}));
    EXPECT_EQ(fieldTexts(), valuesOf("C"));
}

// Without a selection the rename changes no name.
TEST_F(ListOperations, RenameWithoutSelectionChangesNoName)
{
    setButtons({"A", "B"}, -1);
    services.answerInput("Home");
    click(control<ClickablePicture>("Img_Edit"));
    EXPECT_EQ(names(), QStringList({"A", "B"}));
}

// Two quick clicks on a list tool are two clicks: Qt reports the second as a double-click.
TEST_F(ListOperations, EachClickOfADoubleClickCounts)
{
    showActive();
    const struct {
        const char *tool;
        int selected;
        QStringList namesAfter;
        int selectedAfter;
    } rows[] = {
        {"Btn_Add", 0, {"A", "B", "C", "D", "New Button", "New Button"}, 5},
        {"Btn_Delete", 3, {"A", "B"}, 1},
        {"Img_Arrow_Down", 0, {"B", "C", "A", "D"}, 2},
        {"Img_Arrow_Up", 3, {"A", "D", "B", "C"}, 1},
        {"Img_Edit", 1, {"A", "Second", "C", "D"}, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.tool);
        setButtons({"A", "B", "C", "D"}, row.selected);
        services.clear();
        if (qstrcmp(row.tool, "Img_Edit") == 0) {
            services.answerInput("First");
            services.answerInput("Second");
        }
        const QWidget *tool = control<ClickablePicture>(row.tool);
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, tool->geometry().center());

        EXPECT_EQ(names(), row.namesAfter);
        EXPECT_EQ(currentRow(control<QListView>("List_buttons")), row.selectedAfter);
        EXPECT_TRUE(services.allAnswersUsed());
    }
}

// The add stores the fields into the selected slot and keeps what no field shows of it: its
// level, label, look and the document's kept keys.
TEST_F(ListOperations, AddKeepsWhatTheFieldsDoNotShow)
{
    setButtons({"A", "B"}, 1);
    ButtonEntry entry = model().table().entry(1);
    entry.sub = true;
    entry.label = "Bee";
    entry.look = "[button.sub.look]\nshape = \"tab\"\n";
    entry.kept << KeptKey{"button.sub.mood", "mood = 1\n", 9, false};
    model().setEntry(1, entry);
    model().select(1);

    click(control<ClickablePicture>("Btn_Add"));

    EXPECT_EQ(model().table().entry(1), entry);
}
