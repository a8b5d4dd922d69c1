#include "colour/ColourController.h"
#include "editor/MainWindow.h"
#include "model/MenuModel.h"
#include "pages/PageStyle.h"
#include "scheme/SchemeFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FindControl.h"
#include "tests/support/RunZelkor.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"
#include "widgets/ClickablePicture.h"
#include "widgets/FieldEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {
MenuDescription twoButtons()
{
    MenuDescription menu;
    menu.names = QStringList{"Home", "News"};
    menu.colour = "#FFC080";
    menu.backgroundImage = "paper.gif";
    menu.vertical = false;
    menu.noStatusBar = true;
    const QStringList home{"home.gif",   "home-over.gif", "home-down.gif", "home-light.gif",
                           "index2.htm", "Back home",     "120",           "30"};
    const QStringList news{"news.gif", "news-over.gif", "", "news-light.gif", "news.htm", "", "100", "30"};
    for (int field = 0; field < 8; ++field) {
        menu.table.setValue(0, AllButtonFields[field], home[field]);
        menu.table.setValue(1, AllButtonFields[field], news[field]);
    }
    return menu;
}

class GenerateCommandTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString scheme = dir.filePath("menu.zlk");
    QString out = dir.filePath("out");

    void SetUp() override
    {
        QFile file(scheme);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(writeScheme(twoButtons()));
        file.close();
        ASSERT_TRUE(QDir(dir.path()).mkdir("out"));
    }
};
} // namespace

// Usage errors exit 2 and say why on stderr.
TEST_F(GenerateCommandTest, UsageErrorsExitTwo)
{
    const QList<QStringList> cases{
        {"generate"},
        {"generate", "--frames", "5", scheme},
        {"generate", "--colour", scheme},
        {"generate", scheme, scheme},
        {"--no-such-option"},
    };
    for (const QStringList &arguments : cases) {
        const ZelkorOutcome outcome = runZelkor(arguments, dir.path());
        EXPECT_EQ(outcome.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(outcome.err.isEmpty()) << arguments.join(' ').toStdString();
    }
}

// --help and --version answer without a display and exit 0; zelkor's usage names every option of
// the generate line.
TEST_F(GenerateCommandTest, HelpAndVersion)
{
    const ZelkorOutcome help = runZelkor({"generate", "--help"}, dir.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--frames")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("--force"));
    EXPECT_TRUE(help.out.contains("--modern"));
    const ZelkorOutcome version = runZelkor({"--version"}, dir.path());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "zelkor 2.0.0\n");
    EXPECT_EQ(runZelkor({"generate", "--version"}, dir.path()).out, version.out);
    const ZelkorOutcome usage = runZelkor({"--help"}, dir.path());
    EXPECT_EQ(usage.exitCode, 0);
    EXPECT_TRUE(usage.out.contains("zelkor generate [--frames X|2|3|4] [--modern] [--dir DIR] [--force] SCHEME.zlk"))
        << usage.out.toStdString();
    EXPECT_TRUE(usage.out.contains("generate and check take the\nscheme's own folder")) << usage.out.toStdString();
}

// The pages land in --dir, or beside the scheme without it, wherever the command runs, for each
// layout.
TEST_F(GenerateCommandTest, WritesThePagesOfTheLayout)
{
    ZelkorOutcome outcome = runZelkor({"generate", "--dir", out, "--frames", "4", scheme}, dir.path());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    QStringList written = QDir(out).entryList(QDir::Files);
    written.sort();
    EXPECT_EQ(written, (QStringList{"banner.htm", "bottom.htm", "contents.htm", "index.htm", "main.htm"}));

    outcome = runZelkor({"generate", "--dir", ".", scheme}, out);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains("index.htm")) << outcome.err.toStdString();

    QTemporaryDir here;
    outcome = runZelkor({"generate", scheme}, here.path());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(QDir(here.path()).isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath("index.htm")));

    // The modern page holds the menu itself: no contents page beside it, its style sheet, script
    // and blank picture beside it instead.
    QTemporaryDir modern;
    outcome =
        runZelkor({"generate", "--modern", "--frames", "4", "--dir", modern.path(), scheme}, dir.path());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    written = QDir(modern.path()).entryList(QDir::Files);
    written.sort();
    EXPECT_EQ(written, (QStringList{"banner.htm", "bottom.htm", "index.htm", "main.htm", "zelkor-blank.gif",
                                    "zelkor-menu.css", "zelkor-menu.js"}));
    EXPECT_TRUE(readAll(QDir(modern.path()).filePath("index.htm")).startsWith("<!DOCTYPE html>\r\n"));
}

// An existing index.htm, in any letter case, is refused untouched unless --force replaces it,
// for the modern page too.
TEST_F(GenerateCommandTest, RefusesToReplaceWithoutForce)
{
    for (const QStringList &style : {QStringList{}, QStringList{"--modern"}}) {
        QTemporaryDir folder;
        QFile existing(QDir(folder.path()).filePath("INDEX.HTM"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("mine");
        existing.close();

        ZelkorOutcome outcome =
            runZelkor(QStringList{"generate", "--dir", folder.path(), scheme} + style, dir.path());
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_TRUE(outcome.err.contains("--force")) << outcome.err.toStdString();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"INDEX.HTM"});

        outcome =
            runZelkor(QStringList{"generate", "--force", "--dir", folder.path(), scheme} + style, dir.path());
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        EXPECT_TRUE(readAll(QDir(folder.path()).filePath("index.htm"))
                        .startsWith(style.isEmpty() ? "<html>\r\n" : "<!DOCTYPE html>\r\n"));
    }
}

// A file that cannot be read or written exits 1 with its name and the reason.
TEST_F(GenerateCommandTest, FileErrorsExitOne)
{
    ZelkorOutcome outcome = runZelkor({"generate", dir.filePath("missing.zlk")}, out);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains("missing.zlk")) << outcome.err.toStdString();

    ASSERT_TRUE(QDir(out).mkdir("index.htm"));
    outcome = runZelkor({"generate", "--dir", out, scheme}, dir.path());
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains("index.htm: ")) << outcome.err.toStdString();

    outcome = runZelkor({"generate", "--dir", dir.filePath("nowhere"), scheme}, dir.path());
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains("nowhere")) << outcome.err.toStdString();
}

// A link named index.htm counts as an existing page, even one that names nothing, and --force
// still never writes through it, nor puts any other page of the run in place.
TEST_F(GenerateCommandTest, NeverWritesThroughALink)
{
    QTemporaryDir elsewhere;
    const QString nowhere = elsewhere.filePath("nowhere.htm");
    ASSERT_TRUE(QFile::link(nowhere, QDir(out).filePath("index.htm")));

    ZelkorOutcome outcome = runZelkor({"generate", "--dir", out, scheme}, dir.path());
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains("exists already")) << outcome.err.toStdString();

    outcome = runZelkor({"generate", "--force", "--dir", out, "--frames", "2", scheme}, dir.path());
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains("index.htm: is a link to " + nowhere + "; not replaced"))
        << outcome.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(out).filePath("contents.htm")));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

// The command line writes exactly the bytes that the window's write-code action writes, in
// either style.
TEST_F(GenerateCommandTest, WritesTheBytesOfTheWindow)
{
    const MenuDescription menu = twoButtons();
    for (const PageStyle style : {PageStyle::Classic, PageStyle::Modern}) {
        const bool modern = style == PageStyle::Modern;
        QTemporaryDir commandDir;
        const ZelkorOutcome outcome =
            runZelkor(QStringList{"generate", "--frames", "3", "--dir", commandDir.path(), scheme} +
                          (modern ? QStringList{"--modern"} : QStringList{}),
                      dir.path());
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();

        QTemporaryDir windowDir;
        const CurrentDirectoryGuard guard(windowDir.path());
        ScriptedDesktopServices services;
        MainWindow window(services, TestFolders::binaryDir() + "/");
        MenuModel &model = findPart<MenuModel>(&window);
        model.renameButton(0, menu.names[0]);
        model.appendButton(menu.names[1]);
        for (int slot = 0; slot < ButtonTable::SlotCount; ++slot)
            model.setEntry(slot, menu.table.entry(slot));
        findControl<FieldEdit>(&window, "Btn_Bg")->setText(menu.backgroundImage);
        findPart<ColourController>(&window).setColourCaption(menu.colour);
        findControl<QCheckBox>(&window, "Vert_Hor")->setChecked(false);
        findControl<QPushButton>(&window, "No_Status_Bar")->setChecked(true);
        findControl<QPushButton>(&window, "Frm_Frames(1)")->click();
        findControl<QPushButton>(&window, "Modern_Pages")->setChecked(modern);
        // The scheme's pictures are not in the window's folder: the run goes on past their findings.
        services.answerFindings({FindingsAnswer::Choice::WriteAnyway});
        QTest::mouseClick(findControl<ClickablePicture>(&window, "Btn_WriteCode"), Qt::LeftButton);

        const QStringList pages = modern
                                      ? QStringList{"index.htm",       "main.htm",       "banner.htm",
                                                    "zelkor-menu.css", "zelkor-menu.js", "zelkor-blank.gif"}
                                      : QStringList{"contents.htm", "index.htm", "main.htm", "banner.htm"};
        EXPECT_EQ(QDir(windowDir.path()).entryList(QDir::Files).size(), pages.size());
        for (const QString &name : pages) {
            const QByteArray fromWindow = readAll(windowDir.filePath(name));
            EXPECT_FALSE(fromWindow.isEmpty()) << name.toStdString();
            EXPECT_EQ(readAll(QDir(commandDir.path()).filePath(name)), fromWindow) << name.toStdString();
        }
    }
}

// Without a display the editor says so in one line and exits 1, without a crash.
TEST_F(GenerateCommandTest, EditorWithoutDisplayExitsCleanly)
{
    const ZelkorOutcome outcome = runZelkor({}, dir.path());
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.startsWith("zelkor: cannot open a display")) << outcome.err.toStdString();
    EXPECT_EQ(outcome.err.count('\n'), 1);
}

namespace {
ZelkorOutcome runOffscreenUntilFirstPaint(const QString &program, const QString &workingDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ZELKOR_EXIT_AT_FIRST_PAINT", "1");
    return runProgram(program, {}, workingDir, environment);
}
} // namespace

// With a display, zelkor starts zelkor-editor beside it, which paints the window; a zelkor without
// zelkor-editor beside it says so in one line and exits 1.
TEST_F(GenerateCommandTest, EditorIsTheProgramBeside)
{
    const ZelkorOutcome editor =
        runOffscreenUntilFirstPaint(TestFolders::binaryDir() + "/zelkor", dir.path());
    EXPECT_EQ(editor.exitCode, 0) << editor.err.toStdString();

    const QString alone = dir.filePath("zelkor");
    ASSERT_TRUE(QFile::copy(TestFolders::binaryDir() + "/zelkor", alone));
    const ZelkorOutcome missing = runOffscreenUntilFirstPaint(alone, dir.path());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith("zelkor: cannot start the editor ")) << missing.err.toStdString();
    EXPECT_TRUE(missing.err.contains("zelkor-editor: ")) << missing.err.toStdString();
    EXPECT_EQ(missing.err.count('\n'), 1);
}

namespace {
// Every file of a folder, hidden ones too, with its bytes.
QMap<QString, QByteArray> folderBytes(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readAll(QDir(folder).filePath(name)));
    return files;
}
} // namespace

// A framed run that cannot write one of its pages replaces none: every old page stays byte for
// byte, no new one is put in place, and the message names the page and says so.
TEST_F(GenerateCommandTest, FailedFramedRunReplacesNothing)
{
    const struct {
        const char *layout;
        const char *blocked; // a folder stands at this name
    } cases[] = {{"2", "contents.htm"}, {"4", "contents.htm"}, {"4", "bottom.htm"}, {"2", "index.htm"}};
    for (const auto &row : cases) {
        SCOPED_TRACE(std::string(row.layout) + " frames, " + row.blocked);
        QTemporaryDir folder;
        const QStringList pages{"index.htm", "contents.htm", "main.htm", "banner.htm"};
        for (const QString &name : pages) {
            if (name != row.blocked)
                writeBytes(folder.filePath(name), "the working menu: " + name.toUtf8());
        }
        ASSERT_TRUE(QDir(folder.path()).mkdir(row.blocked));
        const QMap<QString, QByteArray> before = folderBytes(folder.path());

        const ZelkorOutcome outcome = runZelkor(
            {"generate", "--force", "--frames", row.layout, "--dir", folder.path(), scheme}, dir.path());
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_TRUE(outcome.err.contains(QDir(folder.path()).filePath(row.blocked) + ": "))
            << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.endsWith("No page was replaced.\n")) << outcome.err.toStdString();
        EXPECT_EQ(folderBytes(folder.path()), before);
    }

    // A full disk, too: the limit lets the small companion pages through, not the menu.
    QTemporaryDir folder;
    writeBytes(folder.filePath("index.htm"), "the working frameset");
    const QMap<QString, QByteArray> before = folderBytes(folder.path());
    ZelkorOutcome outcome;
    {
        const FileSizeLimit diskFull(1024);
        outcome =
            runZelkor({"generate", "--force", "--frames", "4", "--dir", folder.path(), scheme}, dir.path());
    }
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains("contents.htm: ")) << outcome.err.toStdString();
    EXPECT_EQ(folderBytes(folder.path()), before);
}

// Killed at any point of a framed run, the folder holds each page whole, old or new, never cut,
// and the new frameset only once every page it names is new.
TEST_F(GenerateCommandTest, KilledFramedRunNeverCutsAPage)
{
    QTemporaryDir folder;
    ASSERT_EQ(runZelkor({"generate", "--frames", "4", "--dir", folder.path(), scheme}, dir.path()).exitCode,
              0);
    const QMap<QString, QByteArray> fresh = folderBytes(folder.path());
    const QStringList pages{"contents.htm", "index.htm", "main.htm", "banner.htm", "bottom.htm"};
    QMap<QString, QByteArray> old;
    for (const QString &name : pages)
        old.insert(name, "old " + name.toUtf8());
    const QString program = TestFolders::binaryDir() + "/zelkor";
    // The companion pages exist, so the run keeps them and replaces the other two.
    for (int run = 0; run < 60; ++run) {
        for (auto page = old.cbegin(); page != old.cend(); ++page)
            writeBytes(folder.filePath(page.key()), page.value());
        QProcess generate;
        generate.start(program, {"generate", "--force", "--frames", "4", "--dir", folder.path(), scheme});
        ASSERT_TRUE(generate.waitForStarted());
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        ::kill(pid_t(generate.processId()), SIGKILL);
        generate.waitForFinished();
        const QByteArray contents = readAll(folder.filePath("contents.htm"));
        const QByteArray index = readAll(folder.filePath("index.htm"));
        EXPECT_TRUE(contents == old["contents.htm"] || contents == fresh["contents.htm"]) << run;
        EXPECT_TRUE(index == old["index.htm"] || index == fresh["index.htm"]) << run;
        if (index == fresh["index.htm"])
            EXPECT_EQ(contents, fresh["contents.htm"]) << run;
    }
}
