/*
 * Runs the scheme save from a click on the window's picture and compares the bytes on disk, the
 * dialogs asked for and the messages given. The file dialog's answer is set before the click, and
 * the recorded calls are read after it. Tests that save repeatedly clear that record first when
 * they check the messages of a single save. Failure cases also list the folder, so that a stray
 * file is noticed as well as a damaged one.
 */
#include "colour/ColourController.h"
#include "editor/ImageDialogsController.h"
#include "tests/scheme/SchemeWindowFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FindControl.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QTest>

namespace {
// One page line, four switches, the button's name and its eight empty values make 1 + 4 + 1 + 8 =
// 14 lines, or 72 bytes with the line ends.
const QByteArray FreshWindowScheme = "\"\",\"#000000\"\r\n0\r\n0\r\n0\r\n1\r\n\"New Button\"\r\n"
                                     "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";

// Adds nothing to the fixture; TEST_F takes the suite's name from the class.
class SchemeSave : public SchemeWindowFixture
{
};

} // namespace

// A fresh window saves the fourteen lines, after a dialog with the scheme settings, and says so.
TEST_F(SchemeSave, FreshWindowWritesFourteenLines)
{
    save(path("default.zlk"));

    EXPECT_EQ(readFile("default.zlk"), FreshWindowScheme);
    const QList<DesktopCall> dialogs = services.callsOf(DesktopCall::Kind::SaveFile);
    ASSERT_EQ(dialogs.size(), 1);
    const FileDialogSettings &asked = dialogs[0].file;
    EXPECT_EQ(asked.title, "Save ZELKOR Scheme");
    EXPECT_EQ(asked.filter, "ZELKOR Scheme (*.zlk)|*.zlk;");
    EXPECT_EQ(asked.filterIndex, 1);
    EXPECT_EQ(asked.defaultExt, "zlk");
    EXPECT_EQ(asked.fileName, "default.zlk");
    const QList<DesktopCall> messages = services.callsOf(DesktopCall::Kind::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, "Done! " + path("default.zlk") + " saved.");
    EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(messages[0].title.isEmpty());
}

// Cancel, or an empty name, writes nothing and says nothing.
TEST_F(SchemeSave, CancelWritesNothing)
{
    // No value stands for Cancel, while an empty string is a dialog that was accepted without a
    // name. Both must end the same way.
    services.answerFile(std::nullopt);
    click("Img_SaveScheme");
    services.answerFile(QString());
    click("Img_SaveScheme");

    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(services.messageTexts().isEmpty());
    EXPECT_EQ(services.callsOf(DesktopCall::Kind::SaveFile).size(), 2);
}

// Every button is selected in turn, as a click selects it, and afterwards the user's selection,
// fields (an emptied one too), preview and focus are as they were.
TEST_F(SchemeSave, SelectsEachButtonThenShowsWhatWasShown)
{
    window.show();
    // Only an active window has a focus widget, so the focus checks below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    setButtons({"Home", "News", "Mail"},
               {{"home.gif"}, {"news.gif", "", "", "", "news.htm"}, {"mail.gif", "mail-over.gif"}});
    model().select(1);
    auto *link = control<FieldEdit>("Link_To");
    // From here the field differs from its slot. Selecting the buttons during the save could
    // refill it with news.gif, so the typed state has to be put back as well as the row.
    control<FieldEdit>("Normal_Button")->clear();
    control<FieldEdit>("Status_Bar_Text")->setText("typed");
    link->setFocus(Qt::MouseFocusReason);
    link->setCursorPosition(3);
    findPart<ImageDialogsController>(&window).showDefaultPreview();
    const QStringList fieldsBefore = fieldTexts();
    const QSize previewBefore = control<QLabel>("Image_Preview")->size();
    QList<int> selected;
    // Connected after select(1), so the list holds only what the save selects: rows 0, 1 and 2 in
    // turn, then 1 again.
    QObject::connect(&model(), &MenuModel::selected, [&](int row) { selected << row; });

    save(path("menu.zlk"));

    EXPECT_EQ(selected, (QList<int>{0, 1, 2, 1}));
    EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 1);
    EXPECT_EQ(fieldTexts(), fieldsBefore);
    EXPECT_EQ(fieldsBefore[0], "") << "emptied by hand, its slot still holds news.gif";
    EXPECT_EQ(QApplication::focusWidget(), link);
    EXPECT_EQ(link->cursorPosition(), 3);
    // A line edit that gets focus by Tab selects all its text, which would make the user's next
    // key replace it.
    EXPECT_FALSE(link->hasSelectedText());
    EXPECT_EQ(control<QLabel>("Image_Preview")->size(), previewBefore);
    EXPECT_EQ(control<QLabel>("Image_Preview")->pixmap().size(),
              QImageReader(TestFolders::binaryDir() + "/jsicon.jpg").size());
    const QList<QByteArray> lines = readFile("menu.zlk").split('\n');
    // The split leaves an empty piece after the last line end, hence the + 1. Button k has its
    // name at 5 + 9k and value v at 6 + 9k + v, so the link of News, value 4 of button 1, is at
    // 19.
    ASSERT_EQ(lines.size(), 5 + 3 * 9 + 1);
    EXPECT_EQ(lines[5], "\"Home\"\r");
    EXPECT_EQ(lines[14], "\"News\"\r");
    EXPECT_EQ(lines[19], "\"news.htm\"\r");
    EXPECT_EQ(lines[24], "\"mail.gif\"\r");
    EXPECT_EQ(lines[25], "\"mail-over.gif\"\r");
}

// The page settings come from the window's controls, in the file's order.
TEST_F(SchemeSave, PageSettingsFromTheControls)
{
    control<FieldEdit>("Btn_Bg")->setText("paper.gif");
    findPart<ColourController>(&window).setColourCaption("#FFC080");
    // Alternating states make a swap of two neighbouring switches visible in the file.
    control<QPushButton>("No_On_Click")->setChecked(true);
    control<QPushButton>("No_Highlight")->setChecked(false);
    control<QPushButton>("No_Status_Bar")->setChecked(true);
    control<QCheckBox>("Vert_Hor")->setChecked(false);

    save(path("menu.zlk"));

    EXPECT_TRUE(readFile("menu.zlk")
                    .startsWith("\"paper.gif\",\"#FFC080\"\r\n1\r\n0\r\n1\r\n0\r\n\"New Button\"\r\n"));
}

// The chosen file is replaced once the dialog has allowed it.
TEST_F(SchemeSave, ReplacesTheChosenFile)
{
    writeFile("default.zlk", "an older scheme");
    save(path("default.zlk"));
    EXPECT_EQ(readFile("default.zlk"), FreshWindowScheme);
}

// A save that fails leaves what was there untouched and says where and why, without "Done!".
TEST_F(SchemeSave, FailingSaveLeavesTheOldFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("in-the-way.zlk"));
    // The file inside shows whether the save emptied or replaced the folder that stands at its
    // target.
    writeFile("in-the-way.zlk/inside.txt", "mine");
    ASSERT_TRUE(QDir(dir.path()).mkdir("gone"));
    const QString inRemovedFolder = path("gone/menu.zlk");
    // The folder is made and removed again, so the target's parent is missing; the save must not
    // create it.
    ASSERT_TRUE(QDir(path("gone")).removeRecursively());

    const QList<std::pair<QString, QString>> cases{
        {path("in-the-way.zlk"), "directory"},
        {inRemovedFolder, "No such file"},
    };
    for (const auto &[target, reason] : cases) {
        services.clear();
        save(target);
        const QStringList messages = services.messageTexts();
        ASSERT_EQ(messages.size(), 1) << target.toStdString();
        EXPECT_TRUE(messages[0].startsWith("Could not save " + target + ": ")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(reason)) << messages[0].toStdString();
    }
    EXPECT_TRUE(QFileInfo(path("in-the-way.zlk")).isDir());
    EXPECT_EQ(readFile("in-the-way.zlk/inside.txt"), "mine");
    EXPECT_FALSE(QFileInfo::exists(path("gone")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"in-the-way.zlk"});

    writeFile("full.zlk", "an older scheme");
    services.clear();
    {
        // One byte short of the whole scheme, 71 of 72, so the write fails only near its end, when
        // a save straight into the old file would already have overwritten it. The inner scope
        // confines the limit to this save.
        const FileSizeLimit diskFull(FreshWindowScheme.size() - 1);
        save(path("full.zlk"));
    }
    EXPECT_EQ(readFile("full.zlk"), "an older scheme");
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_EQ(services.messageTexts()[0], "Could not save " + path("full.zlk") + ": File too large.");
    // A partly written file left beside the target would appear here as a second name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"full.zlk"});
}

// A scheme is never saved through a symbolic link: the save says so and writes nothing anywhere.
TEST_F(SchemeSave, RefusesToSaveOverALink)
{
    QTemporaryDir elsewhere;
    const QString theirs = elsewhere.filePath("theirs.zlk");
    // Nothing exists at this path, so the second link dangles. A check that follows links would
    // take its place for free, and writing through it would create the file elsewhere.
    const QString nowhere = elsewhere.filePath("nowhere.zlk");
    {
        QFile file(theirs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("their scheme");
    }
    ASSERT_TRUE(QFile::link(theirs, path("menu.zlk")));
    ASSERT_TRUE(QFile::link(nowhere, path("new.zlk")));

    for (const auto &[link, target] :
         {std::pair{path("menu.zlk"), theirs}, std::pair{path("new.zlk"), nowhere}}) {
        services.clear();
        save(link);
        EXPECT_EQ(services.messageTexts(),
                  QStringList{"Could not save " + link + ": is a link to " + target + "; not replaced."});
    }
    QFile file(theirs);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "their scheme");
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"theirs.zlk"});
    // QDir leaves dangling links out of a plain file listing; System brings new.zlk in.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System), (QStringList{"menu.zlk", "new.zlk"}));
}
