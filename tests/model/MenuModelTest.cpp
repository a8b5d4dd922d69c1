/*
 * Checks that the menu model keeps button names, slots of values, levels and the selection in
 * step, and tells its views of each change correctly. Most tests fill a model with A, B and C,
 * attach a Heard, apply one change and compare both the state and the signals heard. Slots outlive
 * buttons: a slot past the end of the list can still hold values, so they are read apart from the
 * names. Qt's model tester watches the tests that use roles and levels.
 */
#include "model/MenuModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {
// Every change the model tells its views of, one line each, in the order they came.
struct Heard {
    // The connections last as long as the model and write into this object, so it must stay in
    // place while the model sends signals.
    explicit Heard(MenuModel &model)
    {
        // The lambdas below copy note, and with it the pointer to this Heard, so their lines land
        // in the same list.
        const auto note = [this](const QString &line) { lines << line; };
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [=](const QModelIndex &, int first, int last) {
                             note(QStringLiteral("inserted %1-%2").arg(first).arg(last));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [=](const QModelIndex &, int first, int last) {
                             note(QStringLiteral("removed %1-%2").arg(first).arg(last));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                         [=](const QModelIndex &, int first, int, const QModelIndex &, int to) {
                             // Qt gives the target as counted before the move, the row in front of
                             // which the moved one lands. Moving the first of three rows to the
                             // end therefore reads "moved 0 to 3", not "moved 0 to 2".
                             note(QStringLiteral("moved %1 to %2").arg(first).arg(to));
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [=](const QModelIndex &from, const QModelIndex &to) {
                             // Notes rows but not roles, so a rename and a changed value of the
                             // same button leave the same line.
                             note(QStringLiteral("changed %1-%2").arg(from.row()).arg(to.row()));
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [=] { note(QStringLiteral("reset")); });
        // This is the model's own signal; it carries the selected position, or -1 for none.
        QObject::connect(&model, &MenuModel::selected,
                         [=](int k) { note(QStringLiteral("selected %1").arg(k)); });
    }
    QStringList lines;
};

ButtonEntry entryNamed(const QString &name)
{
    // Both fields are built from the name, so a slot's link tells whose entry it holds: A.htm
    // belongs to A wherever it has moved.
    ButtonEntry entry;
    entry[ButtonField::Normal_Button] = name + QStringLiteral(".gif");
    entry[ButtonField::Link_To] = name + QStringLiteral(".htm");
    return entry;
}

// Three buttons A, B and C, each slot holding its own entry, C selected.
void fillABC(MenuModel &model)
{
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        model.appendButton(name);
        // Has to follow the append, which adds the name but leaves whatever the slot held before.
        model.setEntry(model.count() - 1, entryNamed(name));
    }
    // Comes after the loop, because selecting a position without a button would select none.
    model.select(2);
}

// Takes a number of slots rather than asking the model for its count, so that slots behind the
// last button can be seen too.
QStringList slotLinks(const MenuModel &model, int count)
{
    QStringList found;
    for (int k = 0; k < count; ++k)
        found << model.value(k, ButtonField::Link_To);
    return found;
}
} // namespace

// Each operation changes names, slots and selection together and says so in one signal.
TEST(MenuModel, OperationsKeepNamesAndSlotsInStep)
{
    const struct {
        const char *name;
        // A plain function pointer, so a row's lambda can capture nothing and works on the model
        // alone.
        void (*change)(MenuModel &);
        QStringList names;
        // One slot more than the three buttons, to show what a removal empties, an insertion
        // pushes down, or a removal of all buttons leaves behind.
        QStringList links; // Link_To of slots 0 to 3
        // The selection is a position. Swapping 1 and 2 leaves it at 2, where B now stands instead
        // of C; removing button 0 lowers it to 1, and inserting at 1 raises it to 3.
        int selected;
        // Swapped neighbours are heard as one move, but 0 and 2 as two changed rows, since no
        // single move exchanges them. No row expects a "selected" line, even where the position
        // changes, so a listener to that signal alone would miss it.
        QStringList heard;
    } rows[] = {
        {"append keeps the slot's old values",
         [](MenuModel &m) { m.appendButton(QStringLiteral("D")); },
         {"A", "B", "C", "D"},
         {"A.htm", "B.htm", "C.htm", ""},
         2,
         {"inserted 3-3"}},
        {"remove moves the later slots up and empties the last",
         [](MenuModel &m) { m.removeButton(0); },
         {"B", "C"},
         {"B.htm", "C.htm", "", ""},
         1,
         {"removed 0-0"}},
        {"removing the selected button selects none",
         [](MenuModel &m) { m.removeButton(2); },
         {"A", "B"},
         {"A.htm", "B.htm", "", ""},
         -1,
         {"removed 2-2"}},
        {"swap exchanges names and slots, the selection stays where it is",
         [](MenuModel &m) { m.swapButtons(1, 2); },
         {"A", "C", "B"},
         {"A.htm", "C.htm", "B.htm", ""},
         2,
         {"moved 2 to 1"}},
        {"rename",
         [](MenuModel &m) { m.renameButton(1, QStringLiteral("News")); },
         {"A", "News", "C"},
         {"A.htm", "B.htm", "C.htm", ""},
         2,
         {"changed 1-1"}},
        {"removing all keeps the slots",
         [](MenuModel &m) { m.removeAllButtons(); },
         {},
         {"A.htm", "B.htm", "C.htm", ""},
         -1,
         {"reset"}},
        {"a value of a slot past the list is kept, and no row changes",
         [](MenuModel &m) { m.setValue(3, ButtonField::Link_To, QStringLiteral("x.htm")); },
         {"A", "B", "C"},
         {"A.htm", "B.htm", "C.htm", "x.htm"},
         2,
         {}},
        {"a value of a button",
         [](MenuModel &m) { m.setValue(1, ButtonField::Link_To, QStringLiteral("x.htm")); },
         {"A", "B", "C"},
         {"A.htm", "x.htm", "C.htm", ""},
         2,
         {"changed 1-1"}},
        {"insert moves the later slots down, and the selection with its button",
         [](MenuModel &m) { m.insertButton(1, QStringLiteral("N"), entryNamed(QStringLiteral("N"))); },
         {"A", "N", "B", "C"},
         {"A.htm", "N.htm", "B.htm", "C.htm"},
         3,
         {"inserted 1-1", "changed 1-1"}},
        {"swap of buttons apart",
         [](MenuModel &m) { m.swapButtons(0, 2); },
         {"C", "B", "A"},
         {"C.htm", "B.htm", "A.htm", ""},
         2,
         {"changed 0-0", "changed 2-2"}},
        {"a move over two places passes the slots between",
         [](MenuModel &m) { m.moveRows({}, 0, 1, {}, 3); },
         {"B", "C", "A"},
         {"B.htm", "C.htm", "A.htm", ""},
         2,
         {"moved 0 to 3"}},
        {"positions without a button or slot change nothing",
         [](MenuModel &m) {
             // With three buttons, 3 is one past the last, -1 lies before the first and 51 has no
             // slot. In the swap one valid position is not enough: button 0 must stay untouched
             // too.
             m.removeButton(3);
             m.swapButtons(0, 3);
             m.renameButton(-1, QStringLiteral("X"));
             m.setValue(51, ButtonField::Link_To, QStringLiteral("x.htm"));
             m.setEntry(-1, entryNamed(QStringLiteral("X")));
         },
         {"A", "B", "C"},
         {"A.htm", "B.htm", "C.htm", ""},
         2,
         {}},
    };
    for (const auto &row : rows) {
        MenuModel model;
        fillABC(model);
        // Attached after the filling, so the inserts, changes and selection made by fillABC are
        // not among the lines.
        Heard heard(model);
        row.change(model);
        EXPECT_EQ(model.names(), row.names) << row.name;
        EXPECT_EQ(slotLinks(model, 4), row.links) << row.name;
        EXPECT_EQ(model.selectedRow(), row.selected) << row.name;
        EXPECT_EQ(heard.lines, row.heard) << row.name;
    }
}

// A selection always signals, the position selected already too; where there is no button it
// selects none.
TEST(MenuModel, SelectionAlwaysSignals)
{
    MenuModel model;
    fillABC(model);
    Heard heard(model);
    // From C at 2: 1 is selected and signalled twice, 3 has no button and gives -1, -1 signals
    // again although nothing is selected, and 0 selects A.
    for (int position : {1, 1, 3, -1, 0})
        model.select(position);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its arguments.
    EXPECT_EQ(heard.lines,
              (QStringList{"selected 1", "selected 1", "selected -1", "selected -1", "selected 0"}));
    EXPECT_EQ(model.selectedRow(), 0);
}

// The rows show the names and the eight values as roles; a row without a slot shows empty values
// and refuses them, and the list is flat.
TEST(MenuModel, RowsHoldTheNameAndTheValuesAsRoles)
{
    MenuModel model;
    // Made before the filling, so that is watched as well. The tester checks the model's structure
    // as its signals arrive, and in Fatal mode the first fault ends the program.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    fillABC(model);
    const QModelIndex b = model.index(1, 0);
    EXPECT_EQ(b.data().toString(), "B");
    EXPECT_EQ(b.data(MenuModel::roleOf(ButtonField::Link_To)).toString(), "B.htm");
    EXPECT_EQ(model.roleNames().value(MenuModel::roleOf(ButtonField::Img_Height)), "Img_Height");
    EXPECT_TRUE(model.setData(b, QStringLiteral("b.gif"), MenuModel::roleOf(ButtonField::Normal_Button)));
    // Without a role setData uses Qt::EditRole, which renames the button. The index b stays valid,
    // since neither change moves a row.
    EXPECT_TRUE(model.setData(b, QStringLiteral("News")));
    EXPECT_EQ(model.name(1), "News");
    EXPECT_EQ(model.value(1, ButtonField::Normal_Button), "b.gif");
    EXPECT_FALSE(model.parent(b).isValid());
    EXPECT_EQ(model.rowCount(b), 0);
    EXPECT_FALSE(model.index(0, 0, b).isValid());

    // Starts at 3 because A, B and C are there already, and ends with 52 rows, so row 51 has a
    // name but no slot.
    for (int k = 3; k < 52; ++k)
        model.appendButton(QStringLiteral("X"));
    const QModelIndex past = model.index(51, 0);
    EXPECT_FALSE(model.setData(past, QStringLiteral("x.gif"), MenuModel::roleOf(ButtonField::Normal_Button)));
    EXPECT_EQ(past.data(MenuModel::roleOf(ButtonField::Normal_Button)).toString(), "");
    // Every operation keeps the model sound as views see it.
    model.swapButtons(50, 51);
    // Here the list is longer than its slots, the case where shifting both together is hardest.
    // The values are not compared; the tester watches the steps, and the last line checks the
    // count.
    model.insertButton(0, QStringLiteral("first"), entryNamed(QStringLiteral("first")));
    model.removeButton(10);
    model.removeAllButtons();
    model.resetButtons({QStringLiteral("A")}, ButtonTable{});
    EXPECT_EQ(model.rowCount(), 1);
}

// The levels: a sub-button's row says so, a level change is one changed row, a run of rows moves
// in its order, and whatever comes first is a top button.
TEST(MenuModel, SubButtonsAndRunsOfRows)
{
    const struct {
        const char *name;
        void (*change)(MenuModel &);
        QStringList names;
        // Read through the role, as a view would see it.
        QList<bool> subRole; // of each row
        QStringList heard;
    } rows[] = {
        {"a sub-button", [](MenuModel &m) { m.setSubButton(1, true); }, {"A", "B", "C"}, {false, true, false},
         {"changed 1-1"}},
        {"the first button stays a top button", [](MenuModel &m) { m.setSubButton(0, true); }, {"A", "B", "C"},
         {false, false, false}, {}},
        {"a run moves up in its order",
         [](MenuModel &m) {
             // Marks C first, to show that its level travels with it. The run is then moved row by
             // row: B goes from 1 to 0, which leaves C at 2, and C goes from 2 to 1. Moving A and
             // B down takes row 0 twice instead, because B has become row 0 once A has left.
             m.setSubButton(2, true);
             // The arguments are the first row, the number of rows and the target as counted
             // before the move. A target inside the run, as in (0, 2, 1), changes nothing and
             // sends no signal.
             m.moveButtons(1, 2, 0);
         },
         {"B", "C", "A"}, {false, true, false}, {"changed 2-2", "moved 1 to 0", "moved 2 to 1"}},
        {"a run moves down in its order", [](MenuModel &m) { m.moveButtons(0, 2, 3); }, {"C", "A", "B"},
         {false, false, false}, {"moved 0 to 3", "moved 0 to 3"}},
        {"a run into itself goes nowhere", [](MenuModel &m) { m.moveButtons(0, 2, 1); }, {"A", "B", "C"},
         {false, false, false}, {}},
        {"a sub-button that comes first after a removal becomes a top button",
         [](MenuModel &m) {
             // B is a sub-button when A goes, and so would come first as one. The model makes it a
             // top button and reports that as a changed row after the removal.
             m.setSubButton(1, true);
             m.removeButton(0);
         },
         {"B", "C"}, {false, false}, {"changed 1-1", "removed 0-0", "changed 0-0"}},
    };
    for (const auto &row : rows) {
        MenuModel model;
        fillABC(model);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        Heard heard(model);
        row.change(model);
        EXPECT_EQ(model.names(), row.names) << row.name;
        QList<bool> subRole;
        for (int k = 0; k < model.count(); ++k)
            subRole << model.index(k, 0).data(MenuModel::SubButtonRole).toBool();
        EXPECT_EQ(subRole, row.subRole) << row.name;
        EXPECT_EQ(heard.lines, row.heard) << row.name;
        // Looks at the slot itself, so the first button's flag must really be cleared and not just
        // hidden by the role.
        EXPECT_FALSE(model.table().entry(0).sub) << row.name;
    }
}
