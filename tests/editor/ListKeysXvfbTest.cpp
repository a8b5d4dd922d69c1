// Run on a real X server under openbox: a real click on a row of the list, then real keys.
#include "tests/editor/EditorWindowFixture.h"

#include <QProcess>

namespace {
class ListKeysOnX : public EditorWindowFixture
{
protected:
    static void xdotool(const QStringList &arguments)
    {
        QProcess run;
        run.start("xdotool", arguments);
        ASSERT_TRUE(run.waitForFinished(10000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    }
};
} // namespace

// The click puts the focus in Normal_Button with its text selected; the window's list keys then act
// on the clicked row and never type into the field, and Ctrl+Z takes the last change back.
TEST_F(ListKeysOnX, KeysAfterAClickActOnTheClickedRow)
{
    setButtons({"Home", "News", "Links"}, 0);
    showActive();
    auto *list = control<QListView>("List_buttons");
    const QPoint onLinks = list->viewport()->mapToGlobal(rowRect(list, 2).center());
    xdotool({"mousemove", QString::number(onLinks.x()), QString::number(onLinks.y()), "click", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRow(list) == 2; }, 5000));
    auto *field = control<FieldEdit>("Normal_Button");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, 5000));

    const struct {
        const char *keys;
        QStringList names;
    } rows[] = {
        {"F2", {"Home", "News", "Contact"}},
        {"alt+Up", {"Home", "Contact", "News"}},
        {"ctrl+d", {"Home", "Contact", "Contact copy", "News"}},
        {"alt+Delete", {"Home", "Contact", "News"}},
        {"ctrl+z", {"Home", "Contact", "Contact copy", "News"}},
        {"Insert", {"Home", "Contact", "Contact copy", "News", "New Button"}},
    };
    services.answerInput("Contact");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.keys);
        xdotool({"key", row.keys});
        EXPECT_TRUE(QTest::qWaitFor([&] { return names() == row.names; }, 5000))
            << names().join(", ").toStdString();
        EXPECT_EQ(fieldTexts(), slotValues(currentRow(list)));
    }
    EXPECT_TRUE(services.allAnswersUsed());
}
