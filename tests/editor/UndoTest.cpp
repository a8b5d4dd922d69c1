#include "colour/ColourController.h"
#include "tests/editor/EditorWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>

namespace {
class Undo : public EditorWindowFixture
{
protected:
    void SetUp() override { showActive(); }

    // Each key as its own event, as typing comes.
    void typeSlowly(FieldEdit *field, const QString &text)
    {
        field->setFocus(Qt::MouseFocusReason);
        field->end(false);
        for (QChar c : text) {
            QTest::keyClicks(field, QString(c));
            QCoreApplication::processEvents();
        }
    }

    void undoKey() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }
    void redoKey(bool withY = false)
    {
        if (withY)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // What undo must bring back: the names, the slots and the page-wide choices.
    struct Shown {
        QStringList names;
        ButtonTable table;
        MenuDescription page;
        bool operator==(const Shown &) const = default;
    };
    Shown shown() const
    {
        MenuDescription page = window.description();
        page.names.clear();
        page.table = ButtonTable{};
        return {names(), model().table(), page};
    }
};
} // namespace

// A burst of typing in one field is one step, undone and redone whole through the model (not the
// field's own undo, which would leave the slot as typed); typing in another field is another step.
TEST_F(Undo, TypingInAFieldIsOneStep)
{
    setButtons({"Home", "News"}, 1);
    QCoreApplication::processEvents();
    auto *link = control<FieldEdit>("Link_To");
    auto *status = control<FieldEdit>("Status_Bar_Text");
    typeSlowly(link, "x");
    typeSlowly(link, "yz");
    typeSlowly(status, "!");

    undoKey();
    EXPECT_EQ(model().value(1, ButtonField::Status_Bar_Text), "News status");
    EXPECT_EQ(status->text(), "News status");
    EXPECT_EQ(model().value(1, ButtonField::Link_To), "News.htmxyz");
    undoKey();
    EXPECT_EQ(model().value(1, ButtonField::Link_To), "News.htm");
    EXPECT_EQ(link->text(), "News.htm");
    EXPECT_EQ(QApplication::focusWidget(), status) << "the focus stays where it is";

    redoKey();
    EXPECT_EQ(model().value(1, ButtonField::Link_To), "News.htmxyz");
    redoKey(true);
    EXPECT_EQ(model().value(1, ButtonField::Status_Bar_Text), "News status!");
    EXPECT_EQ(fieldTexts(), slotValues(1));
}

// Every kind of change is one step: undo brings back the names, slots and page-wide choices before
// it and the button it was made on, redo the state after it.
TEST_F(Undo, EveryChangeOfTheDescriptionIsOneStep)
{
    const struct {
        const char *name;
        std::function<void()> change;
        int selectedAfterUndo;
    } rows[] = {
        {"add", [this] { click(control<ClickablePicture>("Btn_Add")); }, 1},
        {"delete", [this] { click(control<ClickablePicture>("Btn_Delete")); }, 1},
        {"move up", [this] { click(control<ClickablePicture>("Img_Arrow_Up")); }, 1},
        {"move down", [this] { click(control<ClickablePicture>("Img_Arrow_Down")); }, 1},
        {"rename",
         [this] {
             services.answerInput("Contact");
             click(control<ClickablePicture>("Img_Edit"));
         },
         1},
        {"duplicate", [this] { findControl<QAction>(&window, "duplicateButton")->trigger(); }, 1},
        {"a switch", [this] { click(control<QPushButton>("No_Highlight")); }, 1},
        {"the frame layout", [this] { click(control<QPushButton>("Frm_Frames(1)")); }, 1},
        {"the placement", [this] { click(control<QCheckBox>("Vert_Hor")); }, 1},
        {"the background picture", [this] { typeInto(control<FieldEdit>("Btn_Bg"), "bg.gif"); }, 1},
        {"the colour",
         [this] { findPart<ColourController>(&window).setColourCaption(QStringLiteral("#FF8000")); }, 1},
        {"a picture chosen, with its size",
         [this] {
             placePicture("home.gif");
             services.answerFile(workDir.filePath("home.gif"));
             click(control<QPushButton>("Btn_NormBtn_Browse"));
         },
         1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        setButtons({"Home", "News", "Links"}, 1);
        QCoreApplication::processEvents();
        services.clear();
        const Shown before = shown();
        row.change();
        QCoreApplication::processEvents();
        const Shown after = shown();
        ASSERT_FALSE(after == before);

        undoKey();
        EXPECT_TRUE(shown() == before);
        EXPECT_EQ(currentRow(control<QListView>("List_buttons")), row.selectedAfterUndo);
        EXPECT_EQ(fieldTexts(), slotValues(row.selectedAfterUndo));
        redoKey();
        EXPECT_TRUE(shown() == after);
        undoKey();
        EXPECT_TRUE(shown() == before);
    }
}

// Undoing back to what the scheme file holds clears the title's mark; a loaded scheme starts a
// history of its own, so no undo reaches the menu before it.
TEST_F(Undo, BackToTheSchemeFileClearsTheMark)
{
    QFile scheme(workDir.filePath("menu.zlk"));
    ASSERT_TRUE(scheme.open(QIODevice::WriteOnly));
    scheme.write(
        "\"\",\"#000000\"\r\n0\r\n0\r\n0\r\n1\r\n\"Home\"\r\n\"home.gif\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
        "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    scheme.close();
    typeInto(control<FieldEdit>("Link_To"), "before.htm");
    window.loadSchemeFile(workDir.filePath("menu.zlk"));
    const QString saved = window.windowTitle();
    ASSERT_TRUE(saved.startsWith("menu.zlk \u2013 ")) << saved.toStdString();

    typeInto(control<FieldEdit>("Link_To"), "news.htm");
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.windowTitle().startsWith("menu.zlk* \u2013 "));
    undoKey();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), saved);

    undoKey();
    EXPECT_EQ(names(), QStringList{"Home"});
    EXPECT_EQ(slotValues(0)[0], "home.gif");
    EXPECT_EQ(window.windowTitle(), saved);
}
