#include "tests/scheme/SchemeWindowFixture.h"

#include <QTest>

#include <functional>
#include <optional>

namespace {
const QString Question = "Save the changes to default.zlk?";

// A window of its own for each row of a table.
struct Fresh {
    ScriptedDesktopServices services;
    MainWindow window{services, TestFolders::binaryDir() + "/"};

    Fresh() { window.show(); }

    template <typename Control = QWidget> Control *control(const QString &name) const
    {
        return findControl<Control>(&window, name);
    }
    void change() { control<FieldEdit>("Link_To")->setText("news.htm"); }
    void click(const QString &name) const { QTest::mouseClick(control(name), Qt::LeftButton); }
    void save(const QString &fullPath)
    {
        services.answerFile(fullPath);
        click("Img_SaveScheme");
    }
    QStringList questions() const
    {
        QStringList asked;
        for (const DesktopCall &call : services.callsOf(DesktopCall::Kind::SaveChanges))
            asked << call.text;
        return asked;
    }
};

// A scheme of one button, "Home", with no values.
QByteArray homeScheme()
{
    QList<QByteArray> lines{R"("paper.gif","#3399FF")", "1", "0", "0", "0", R"("Home")"};
    for (int value = 0; value < 8; ++value)
        lines << R"("")";
    return crlfLines(lines);
}

using UnsavedChanges = SchemeWindowFixture;
} // namespace

// Closing a changed window asks first: Don't Save closes, Cancel keeps the window and every
// value, Save saves and closes, and a cancelled save dialog keeps the window open. The caption
// stays as it is until a scheme file is saved, which the title then names.
TEST_F(UnsavedChanges, ClosingAsksFirst)
{
    const struct {
        const char *name;
        SaveChangesAnswer answer;
        std::optional<QString> saveDialog; // the save dialog's answer, when it comes
        bool closes;
        bool saved;
    } rows[] = {
        {"Don't Save", SaveChangesAnswer::DontSave, std::nullopt, true, false},
        {"Cancel", SaveChangesAnswer::Cancel, std::nullopt, false, false},
        {"Save", SaveChangesAnswer::Save, QString("kept.zlk"), true, true},
        {"Save, then Cancel in its dialog", SaveChangesAnswer::Save, std::nullopt, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Fresh fresh;
        const QString caption = fresh.window.windowTitle();
        fresh.change();
        const MenuDescription changed = fresh.window.description();
        fresh.services.answerSaveChanges(row.answer);
        if (row.answer == SaveChangesAnswer::Save)
            fresh.services.answerFile(row.saveDialog ? std::optional(path(*row.saveDialog)) : std::nullopt);

        EXPECT_EQ(fresh.window.close(), row.closes);

        EXPECT_EQ(fresh.questions(), QStringList{Question});
        EXPECT_EQ(fresh.window.isVisible(), !row.closes);
        EXPECT_EQ(fresh.window.windowTitle(), row.saved ? "kept.zlk – " + caption : caption);
        EXPECT_FALSE(fresh.window.isWindowModified());
        EXPECT_EQ(QFile::exists(path("kept.zlk")), row.saved);
        expectSameDescription(fresh.window.description(), changed);
        QFile::remove(path("kept.zlk"));
    }
}

// Only a change of what a scheme holds asks: nothing after start, a save or a load, nothing for
// the frame layout, nothing once a change is undone; the question names the file last saved or
// loaded.
TEST_F(UnsavedChanges, AsksOnlyAboutWhatASchemeHolds)
{
    writeFile("two.zlk", homeScheme());
    const struct {
        const char *name;
        std::function<void(Fresh &)> steps;
        QStringList asked;
    } rows[] = {
        {"at start", [](Fresh &) {}, {}},
        {"the frame layout, which no scheme holds",
         [](Fresh &fresh) { fresh.control<QPushButton>("Frm_Frames(1)")->click(); },
         {}},
        {"a change undone",
         [](Fresh &fresh) {
             fresh.control<FieldEdit>("Btn_Bg")->setText("paper.gif");
             fresh.control<FieldEdit>("Btn_Bg")->clear();
         },
         {}},
        {"a change after start", [](Fresh &fresh) { fresh.change(); }, {Question}},
        {"a switch", [](Fresh &fresh) { fresh.control<QPushButton>("No_Highlight")->click(); }, {Question}},
        {"saved, then changed",
         [&](Fresh &fresh) {
             fresh.save(path("mine.zlk"));
             fresh.change();
         },
         {"Save the changes to mine.zlk?"}},
        {"changed, then saved",
         [&](Fresh &fresh) {
             fresh.change();
             fresh.save(path("mine.zlk"));
         },
         {}},
        {"loaded", [&](Fresh &fresh) { fresh.window.loadSchemeFile(path("two.zlk")); }, {}},
        {"loaded, then renamed",
         [&](Fresh &fresh) {
             fresh.window.loadSchemeFile(path("two.zlk"));
             fresh.services.answerInput("Start");
             fresh.click("Img_Edit");
         },
         {"Save the changes to two.zlk?"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Fresh fresh;
        row.steps(fresh);
        if (!row.asked.isEmpty())
            fresh.services.answerSaveChanges(SaveChangesAnswer::DontSave);

        EXPECT_TRUE(fresh.window.close());
        EXPECT_EQ(fresh.questions(), row.asked);
    }
}

// Loading over changes asks before the load dialog: Cancel asks nothing more and changes
// nothing, Don't Save goes on to the dialog, Save saves first, and a cancelled save dialog ends
// the load.
TEST_F(UnsavedChanges, LoadingAsksFirst)
{
    writeFile("two.zlk", homeScheme());
    const struct {
        const char *name;
        SaveChangesAnswer answer;
        std::optional<QString> saveDialog;
        QList<DesktopCall::Kind> dialogs; // after the question
        bool loaded;
    } rows[] = {
        {"Cancel", SaveChangesAnswer::Cancel, std::nullopt, {}, false},
        {"Don't Save", SaveChangesAnswer::DontSave, std::nullopt, {DesktopCall::Kind::OpenFile}, true},
        {"Save",
         SaveChangesAnswer::Save,
         QString("kept.zlk"),
         {DesktopCall::Kind::SaveFile, DesktopCall::Kind::Message, DesktopCall::Kind::OpenFile},
         true},
        {"Save, then Cancel in its dialog",
         SaveChangesAnswer::Save,
         std::nullopt,
         {DesktopCall::Kind::SaveFile},
         false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Fresh fresh;
        fresh.change();
        fresh.services.answerSaveChanges(row.answer);
        if (row.answer == SaveChangesAnswer::Save)
            fresh.services.answerFile(row.saveDialog ? std::optional(path(*row.saveDialog)) : std::nullopt);
        if (row.dialogs.contains(DesktopCall::Kind::OpenFile))
            fresh.services.answerFile(path("two.zlk"));

        fresh.click("Img_OpenScheme");

        QList<DesktopCall::Kind> asked;
        for (const DesktopCall &call : fresh.services.calls())
            asked << call.kind;
        EXPECT_EQ(asked.value(0), DesktopCall::Kind::SaveChanges);
        EXPECT_EQ(asked.mid(1), row.dialogs);
        EXPECT_EQ(fresh.control<FieldEdit>("Btn_Bg")->text(), row.loaded ? "paper.gif" : "");
        EXPECT_EQ(fresh.control<FieldEdit>("Link_To")->text(), row.loaded ? "" : "news.htm");
        EXPECT_EQ(QFile::exists(path("kept.zlk")), row.saveDialog.has_value());
        QFile::remove(path("kept.zlk"));
    }
}
