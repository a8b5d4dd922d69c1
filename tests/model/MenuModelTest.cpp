/*
 * Checks that the menu model's button names, slots and selection stay in step, and that it signals
 * each change as expected. Each case starts from a fresh model with buttons A, B and C, attaches a
 * recorder that writes signals down as text, makes its change and compares the model's state and
 * the recorded lines. Slots exist apart from buttons, so the tests read them by position, past the
 * last button too.
 */
#include "model/MenuModel.h"

#include <gtest/gtest.h>

namespace {
// Every signal of a model, one line each, in the order they came.
struct Heard {
    // The slots keep this object's address and stay connected as long as the model lives, so a
    // Heard must not be copied or moved, and must still exist whenever the model signals.
    explicit Heard(MenuModel &model)
    {
        // A b of -2 means the signal carries one number; -1 could not serve as that mark, being a
        // real position in "selected -1". Each connected lambda holds its own copy of note, which
        // therefore outlives this constructor.
        const auto note = [this](const QString &line, int a, int b = -2) {
            lines << (b == -2 ? line.arg(a) : line.arg(a).arg(b));
        };
        QObject::connect(&model, &MenuModel::buttonAppended,
                         [=](int k) { note(QStringLiteral("appended %1"), k); });
        QObject::connect(&model, &MenuModel::buttonRemoved,
                         [=](int k) { note(QStringLiteral("removed %1"), k); });
        QObject::connect(&model, &MenuModel::buttonsSwapped,
                         [=](int a, int b) { note(QStringLiteral("swapped %1 %2"), a, b); });
        QObject::connect(&model, &MenuModel::buttonRenamed,
                         [=](int k) { note(QStringLiteral("renamed %1"), k); });
        QObject::connect(&model, &MenuModel::allButtonsRemoved,
                         [this] { lines << QStringLiteral("all removed"); });
        QObject::connect(&model, &MenuModel::slotChanged, [=](int k) { note(QStringLiteral("slot %1"), k); });
        QObject::connect(&model, &MenuModel::selected,
                         [=](int k) { note(QStringLiteral("selected %1"), k); });
    }
    QStringList lines;
};

ButtonEntry entryNamed(const QString &name)
{
    // The name goes into both fields, A giving A.gif and A.htm, so that a link read back tells
    // whose entry a slot holds.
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
        // Appending leaves the slot's values as they were, so the entry is set separately; count()
        // - 1 is the slot of the button just added.
        model.setEntry(model.count() - 1, entryNamed(name));
    }
    model.select(2);
}

QStringList slotLinks(const MenuModel &model, int count)
{
    // The caller gives the count because model.count() counts buttons, and slots beyond them can
    // hold values: after removeAllButtons the links A.htm to C.htm are still there.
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
        // A plain function pointer, so the lambdas in the rows cannot capture anything.
        void (*change)(MenuModel &);
        QStringList names;
        QStringList links; // Link_To of slots 0 to 3
        // Position of the selected button, -1 for none. Removing button 0 turns 2 into 1, as C
        // moves up.
        int selected;
        // The whole record: a selection that shifts or is lost through a removal brings no
        // "selected" line of its own.
        QStringList heard;
    } rows[] = {
        {"append keeps the slot's old values",
         [](MenuModel &m) { m.appendButton(QStringLiteral("D")); },
         {"A", "B", "C", "D"},
         {"A.htm", "B.htm", "C.htm", ""},
         2,
         {"appended 3"}},
        {"remove moves the later slots up and empties the last",
         [](MenuModel &m) { m.removeButton(0); },
         {"B", "C"},
         {"B.htm", "C.htm", "", ""},
         1,
         {"removed 0"}},
        {"removing the selected button selects none",
         [](MenuModel &m) { m.removeButton(2); },
         {"A", "B"},
         {"A.htm", "B.htm", "", ""},
         -1,
         {"removed 2"}},
        {"swap exchanges names and slots, the selection stays where it is",
         [](MenuModel &m) { m.swapButtons(1, 2); },
         {"A", "C", "B"},
         {"A.htm", "C.htm", "B.htm", ""},
         2,
         {"swapped 1 2"}},
        {"rename",
         [](MenuModel &m) { m.renameButton(1, QStringLiteral("News")); },
         {"A", "News", "C"},
         {"A.htm", "B.htm", "C.htm", ""},
         2,
         {"renamed 1"}},
        {"removing all keeps the slots",
         [](MenuModel &m) { m.removeAllButtons(); },
         {},
         {"A.htm", "B.htm", "C.htm", ""},
         -1,
         {"all removed"}},
        {"a value",
         [](MenuModel &m) { m.setValue(3, ButtonField::Link_To, QStringLiteral("x.htm")); },
         {"A", "B", "C"},
         {"A.htm", "B.htm", "C.htm", "x.htm"},
         2,
         {"slot 3"}},
        {"positions without a button or slot change nothing",
         [](MenuModel &m) {
             // With three buttons, 3 is the first position without one. Slot 3 does exist, as the
             // row before sets a value there, so the slot calls below use 51 and -1 to miss.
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
        // Attached only after the filling, so that the signals of the setup stay out of the
        // record.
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
    // The second 1 repeats the selection; 3 lies past the last button and is signalled as -1, just
    // like -1 itself.
    for (int position : {1, 1, 3, -1, 0})
        model.select(position);
    EXPECT_EQ(heard.lines,
              (QStringList{"selected 1", "selected 1", "selected -1", "selected -1", "selected 0"}));
    EXPECT_EQ(model.selectedRow(), 0);
}
