#include "tests/editor/EditorWindowFixture.h"

#include "editor/SubButtonRows.h"
#include "model/Submenus.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QRegularExpression>

#include <random>

namespace {
class SubmenusWindow : public EditorWindowFixture
{
protected:
    void SetUp() override { showActive(); }

    // A menu from a picture of it: a capital letter a top button, a small one a sub-button, each
    // button named by its letter and its slot holding valuesOf(that name).
    void setMenu(const QString &shape, int selected)
    {
        QStringList names;
        ButtonTable table;
        for (int k = 0; k < shape.size(); ++k) {
            names << shape.mid(k, 1);
            ButtonEntry entry;
            const QStringList values = valuesOf(names[k]);
            for (ButtonField field : AllButtonFields)
                entry[field] = values[int(field)];
            entry.sub = shape[k].isLower();
            table.setEntry(k, entry);
        }
        model().resetButtons(names, table);
        model().select(selected);
    }

    // The menu as setMenu takes it: each name in capitals for a top button, small for a sub-button.
    QString shape() const
    {
        QString found;
        for (int k = 0; k < model().count(); ++k) {
            const bool sub = parentPosition(model().table(), model().count(), k) >= 0;
            found += sub ? model().name(k).toLower() : model().name(k).toUpper();
        }
        return found;
    }

    // Each key as its own event, as the user presses them.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers, const char *focus = "List_buttons")
    {
        control(focus)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }

    QListView *list() const { return control<QListView>("List_buttons"); }
};
} // namespace

// Alt+Right makes the selected button a sub-button of the top button before it, Alt+Left a top
// button again, from the list and from a field; the first button and a button already at the
// level stay as they are, and the button stays selected.
TEST_F(SubmenusWindow, AltRightAndAltLeftChangeTheLevel)
{
    const struct {
        const char *menu;
        int selected;
        Qt::Key key;
        const char *after;
    } rows[] = {
        {"ABC", 1, Qt::Key_Right, "AbC"},  {"AbC", 2, Qt::Key_Right, "Abc"}, {"AbC", 1, Qt::Key_Right, "AbC"},
        {"ABC", 0, Qt::Key_Right, "ABC"},  {"AbC", 1, Qt::Key_Left, "ABC"},  {"Abc", 1, Qt::Key_Left, "ABc"},
        {"ABC", 1, Qt::Key_Left, "ABC"},   {"ABcD", 1, Qt::Key_Right, "AbcD"},
    };
    for (const char *focus : {"List_buttons", "Link_To"}) {
        for (const auto &row : rows) {
            SCOPED_TRACE(std::string(row.menu) + " @" + std::to_string(row.selected) + " in " + focus);
            setMenu(row.menu, row.selected);
            press(row.key, Qt::AltModifier, focus);
            EXPECT_EQ(shape(), row.after);
            EXPECT_EQ(currentRow(list()), row.selected);
            EXPECT_EQ(fieldTexts(), valuesOf(model().name(row.selected)));
        }
    }
}

// Moves keep a sub-button within its submenu and carry a top button with its sub-buttons past the
// top button beside it and its own; the moved button stays selected.
TEST_F(SubmenusWindow, MovesKeepTheSubmenusTogether)
{
    const struct {
        const char *menu;
        int selected;
        Qt::Key key;
        const char *after;
        int selectedAfter;
    } rows[] = {
        {"AbcD", 2, Qt::Key_Up, "AcbD", 1},    {"AbcD", 1, Qt::Key_Up, "AbcD", 1},
        {"AbcD", 2, Qt::Key_Down, "AbcD", 2},  {"AbcD", 1, Qt::Key_Down, "AcbD", 2},
        {"AbcDe", 3, Qt::Key_Up, "DeAbc", 0},  {"AbcDe", 0, Qt::Key_Down, "DeAbc", 2},
        {"AbcDe", 0, Qt::Key_Up, "AbcDe", 0},  {"AbcDe", 3, Qt::Key_Down, "AbcDe", 3},
        {"ABcD", 1, Qt::Key_Down, "ADBc", 2},  {"ABCD", 1, Qt::Key_Down, "ACBD", 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.menu) + " @" + std::to_string(row.selected));
        setMenu(row.menu, row.selected);
        press(row.key, Qt::AltModifier);
        EXPECT_EQ(shape(), row.after);
        EXPECT_EQ(currentRow(list()), row.selectedAfter);
        EXPECT_EQ(slotValues(row.selectedAfter), valuesOf(QString(row.menu).mid(row.selected, 1)));
    }
}

// The add and the duplicate follow the selected button's level: a new sub-button ends its
// submenu, a top button's copy follows its sub-buttons; a deleted top button's sub-buttons stay
// as top buttons.
TEST_F(SubmenusWindow, AddDuplicateAndDeleteKeepTheLevels)
{
    const struct {
        const char *menu;
        int selected;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *after; // N the new button, its copy the name again
        int selectedAfter;
    } rows[] = {
        {"AbcD", 1, Qt::Key_Insert, Qt::NoModifier, "AbcnD", 3},
        {"AbcD", 0, Qt::Key_Insert, Qt::NoModifier, "AbcDN", 4},
        {"AbcDe", 4, Qt::Key_Insert, Qt::NoModifier, "AbcDen", 5},
        {"AbcD", 0, Qt::Key_D, Qt::ControlModifier, "AbcAD", 3},
        {"AbcD", 1, Qt::Key_D, Qt::ControlModifier, "AbbcD", 2},
        {"AbcD", 0, Qt::Key_Delete, Qt::AltModifier, "BCD", 0},
        {"AbcD", 1, Qt::Key_Delete, Qt::AltModifier, "AcD", 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.menu) + " @" + std::to_string(row.selected));
        setMenu(row.menu, row.selected);
        press(row.key, row.modifiers);
        QString found = shape();
        found.replace("NEW BUTTON", "N").replace("new button", "n");
        found.replace(QRegularExpression(" COPY", QRegularExpression::CaseInsensitiveOption), "");
        EXPECT_EQ(found, row.after);
        EXPECT_EQ(currentRow(list()), row.selectedAfter);
    }
}

// Each level change and move is one step of the history: undone and redone whole.
TEST_F(SubmenusWindow, LevelsAndMovesAreUndone)
{
    setMenu("AbCd", 2);
    QCoreApplication::processEvents();
    press(Qt::Key_Right, Qt::AltModifier);
    ASSERT_EQ(shape(), "Abcd");
    press(Qt::Key_Left, Qt::AltModifier);
    press(Qt::Key_Up, Qt::AltModifier);
    ASSERT_EQ(shape(), "CdAb");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shape(), "AbCd");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shape(), "Abcd");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shape(), "AbCd");
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shape(), "Abcd");
}

// A sub-button's fields show and store its own slot, as a top button's do.
TEST_F(SubmenusWindow, FieldsWorkOnASubButton)
{
    setMenu("AbC", 0);
    pickRow(list(), 1);
    EXPECT_EQ(fieldTexts(), valuesOf("b"));
    typeInto(control<FieldEdit>("Link_To"), "#more");
    EXPECT_EQ(model().value(1, ButtonField::Link_To), "b.htm#more");
    EXPECT_EQ(model().value(0, ButtonField::Link_To), "A.htm");
    EXPECT_EQ(shape(), "AbC");
}

// The list shows each sub-button's row indented under its top button: its text starts further in.
TEST_F(SubmenusWindow, SubButtonsAreIndented)
{
    setMenu("AaA", -1);
    QAbstractItemModelTester tester(&model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The list lays its rows out once the events have run.
    QCoreApplication::processEvents();
    const QImage shown = list()->viewport()->grab().toImage();
    const QRgb ground = shown.pixel(shown.width() - 2, shown.height() - 2);
    const auto textStart = [&](int row) {
        const QRect rect = rowRect(list(), row);
        for (int x = rect.left(); x <= rect.right(); ++x) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                if (shown.pixel(x * shown.width() / list()->viewport()->width(),
                                y * shown.height() / list()->viewport()->height()) != ground)
                    return x;
            }
        }
        return -1;
    };
    ASSERT_GE(textStart(0), 0);
    EXPECT_EQ(textStart(2), textStart(0));
    EXPECT_EQ(textStart(1), textStart(0) + SubButtonRows::Indent);
}

// Moves over any menu keep every button under the parent it had, and no operation leaves a
// sub-button first.
TEST_F(SubmenusWindow, RandomMovesKeepEachButtonsParent)
{
    const auto parents = [this] {
        QStringList found;
        for (int k = 0; k < model().count(); ++k) {
            const int parent = parentPosition(model().table(), model().count(), k);
            found << model().name(k) + "<" + (parent < 0 ? QString() : model().name(parent));
        }
        found.sort();
        return found;
    };
    std::mt19937 random(7);
    const char *const moves[] = {"moveButtonUp", "moveButtonDown"};
    const char *const others[] = {"makeSubButton", "makeTopButton", "deleteButton", "duplicateButton"};
    for (int round = 0; round < 40; ++round) {
        QString shape = "A";
        for (int k = 1; k < 8; ++k)
            shape += QChar(char((random() % 2 ? 'A' : 'a') + k));
        setMenu(shape, int(random() % 8));
        for (int step = 0; step < 12; ++step) {
            const bool move = random() % 3 != 0;
            const QStringList before = parents();
            const char *action = move ? moves[random() % 2] : others[random() % 4];
            control<QAction>(action)->trigger();
            SCOPED_TRACE(shape.toStdString() + " round " + std::to_string(round) + " " + action);
            if (move)
                ASSERT_EQ(parents(), before);
            ASSERT_FALSE(model().table().entry(0).sub);
            model().select(int(random() % model().count()));
        }
    }
}

// A screen reader hears a sub-button's level with its name; a top button's row says nothing more.
TEST_F(SubmenusWindow, ScreenReadersHearTheLevel)
{
    setMenu("AbC", 0);
    QCoreApplication::processEvents();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this->list());
    ASSERT_NE(list, nullptr);
    QStringList heard;
    for (int k = 0; k < list->childCount(); ++k)
        heard << list->child(k)->text(QAccessible::Name) + "|" + list->child(k)->text(QAccessible::Description);
    EXPECT_EQ(heard, (QStringList{"A|", "b|sub-button of A", "C|"}));
}
