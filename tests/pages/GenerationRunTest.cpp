#include "pages/GenerationRun.h"
#include "BuildSettings.h"
#include "colour/ColourController.h"
#include "editor/MainWindow.h"
#include "live/LiveTestFiles.h"
#include "live/ScratchPages.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FindControl.h"
#include "tests/support/FrameLayoutButton.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/ShownTip.h"
#include "tests/support/TestFolders.h"
#include "tests/support/WindowInFolderFixture.h"
#include "widgets/ClickablePicture.h"
#include "widgets/FieldEdit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <memory>

namespace {
QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.sort();
    return names;
}

class GenerationRunTest : public WindowInFolderFixture
{
protected:
    void chooseLayout(FrameLayout layout) { control<QPushButton>(frameLayoutButton(layout))->click(); }
    // The window's button names no picture of the folder: the run goes on past its findings.
    void writeAnyway() { services.answerEveryFindings({FindingsAnswer::Choice::WriteAnyway}); }
};

const QByteArray Credit = BuildSettings::CreditContact;
const QByteArray Title = BuildSettings::TitleContact;
} // namespace

// Each layout writes its own set of pages into the current directory, the live test the same
// set under scratch names, and the page that forwards the browser to it.
TEST_F(GenerationRunTest, EachLayoutWritesItsPages)
{
    const struct {
        FrameLayout layout;
        QStringList normal;
        QStringList live;
    } cases[] = {
        {FrameLayout::NoFrames, {"index.htm"}, {"~index.htm", "~live-test.htm"}},
        {FrameLayout::TwoFrames,
         {"contents.htm", "index.htm", "main.htm"},
         {"~contents.htm", "~index.htm", "~live-test.htm", "~main.htm"}},
        {FrameLayout::ThreeFrames,
         {"banner.htm", "contents.htm", "index.htm", "main.htm"},
         {"~banner.htm", "~contents.htm", "~index.htm", "~live-test.htm", "~main.htm"}},
        {FrameLayout::FourFrames,
         {"banner.htm", "bottom.htm", "contents.htm", "index.htm", "main.htm"},
         {"~banner.htm", "~bottom.htm", "~contents.htm", "~index.htm", "~live-test.htm", "~main.htm"}},
    };
    for (const auto &row : cases) {
        QTemporaryDir normalDir, liveDir;
        chooseLayout(row.layout);

        QDir::setCurrent(normalDir.path());
        writeAnyway();
        click("Btn_WriteCode");
        EXPECT_EQ(filesIn(normalDir.path()), row.normal);

        QDir::setCurrent(liveDir.path());
        click("Img_Clipboard");
        EXPECT_EQ(filesIn(liveDir.path()), row.live);
    }
    EXPECT_EQ(services.messageTexts(), QStringList(4, QString::fromUtf8(CompletionMessage)));
}

// The menu page opens with its fixed head and closes with its end, every line ended by CR LF.
TEST_F(GenerationRunTest, MenuPageHeadAndEndAreExact)
{
    control<FieldEdit>("Btn_Bg")->setText("back.gif");
    findPart<ColourController>(&window).setColourCaption("#FF8040");
    const QByteArray head = "<html>\r\n"
                            "<!-- Created with Zelkor v.2.0 -->\r\n"
                            "<!-- by " +
                            Credit +
                            "  -->\r\n"
                            "\r\n"
                            "<head>\r\n"
                            "    <title>Zelkor v.2.0 by " +
                            Title + " </title>\r\n";
    const QByteArray body =
        "</head>\r\n"
        "\r\n"
        "<body bgcolor=\"#FF8040\" text=\"#000000\" link = \"#0000FF\" vlink = \"#800080\" "
        "background=\"back.gif\">\r\n";
    const QByteArray end = "\r\n</BODY>\r\n</HTML>\r\n";

    writeAnyway();
    click("Btn_WriteCode");
    const QByteArray unframed = readFile("index.htm");
    EXPECT_TRUE(unframed.startsWith(head + body));
    EXPECT_TRUE(unframed.endsWith(end));

    chooseLayout(FrameLayout::TwoFrames);
    writeAnyway();
    services.answerMessage(MessageAnswer::Yes);
    click("Btn_WriteCode");
    const QByteArray framed = readFile("contents.htm");
    EXPECT_TRUE(framed.startsWith(head + "<base target=\"contents\">\r\n" + body));
    EXPECT_TRUE(framed.endsWith(end));
}

// An empty background image still writes the attribute; the colour caption goes in as it reads.
TEST_F(GenerationRunTest, BodyLineTakesOptionsVerbatim)
{
    findPart<ColourController>(&window).setColourCaption("#12345");
    writeAnyway();
    click("Btn_WriteCode");
    EXPECT_TRUE(readFile("index.htm")
                    .contains("\r\n<body bgcolor=\"#12345\" text=\"#000000\" link = \"#0000FF\" "
                              "vlink = \"#800080\" background=\"\">\r\n"));
}

// One click on the write-code picture writes the pages, whether or not a mouse move has shown
// its hover twin (none comes when a dialog closes under the pointer).
TEST_F(GenerationRunTest, OneClickOnTheWriteCodePictureWrites)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *picture = control<ClickablePicture>("Btn_WriteCode");
    auto *twin = control<ClickablePicture>("Btn_WriteCode2");
    const QPoint centre = picture->geometry().center();
    for (const bool twinShown : {false, true}) {
        SCOPED_TRACE(twinShown ? "twin shown" : "twin hidden");
        QFile::remove(path("index.htm"));
        services.clear();
        twin->setVisible(twinShown);
        QWidget *onTop = window.childAt(centre);
        ASSERT_EQ(onTop, twinShown ? twin : picture);

        writeAnyway();
        QTest::mouseClick(onTop, Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(path("index.htm")));
        EXPECT_EQ(services.messageTexts(), QStringList{QString::fromUtf8(CompletionMessage)});
    }
}

// The write-code picture's tooltip says where the next pages go: the folder of the file chosen
// last in any dialog, read when the tip shows, or that the folder has gone.
TEST_F(GenerationRunTest, WriteCodeTooltipNamesTheFolder)
{
    const QString designed = "Create HTML files and javascript code for the buttons.";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir other;
    auto *picture = control<ClickablePicture>("Btn_WriteCode");
    auto *twin = control<ClickablePicture>("Btn_WriteCode2");
    const QString key = "\nShortcut: Ctrl+Enter";
    EXPECT_EQ(shownToolTip(picture), designed + "\nThe pages go into " + dir.path() + key);

    services.answerFile(other.filePath("menu.zlk"));
    click("Img_SaveScheme");
    EXPECT_EQ(shownToolTip(twin), designed + "\nThe pages go into " + other.path() + key);

    ASSERT_TRUE(other.remove());
    EXPECT_EQ(shownToolTip(picture), designed + "\nThe folder the pages go into no longer exists." + key);
    EXPECT_EQ(picture->toolTip(), designed);
    EXPECT_EQ(twin->toolTip(), designed);
}

// With an index.htm in place the run asks first; No leaves every page untouched, Yes replaces.
TEST_F(GenerationRunTest, OverwriteQuestionGuardsEveryPage)
{
    chooseLayout(FrameLayout::FourFrames);
    for (const char *name : {"index.htm", "contents.htm", "main.htm", "banner.htm", "bottom.htm"})
        writeFile(name, "old");

    writeAnyway();
    services.answerMessage(MessageAnswer::No);
    click("Btn_WriteCode");
    ASSERT_EQ(services.callsOf(DesktopCall::Kind::Message).size(), 1);
    const DesktopCall question = services.callsOf(DesktopCall::Kind::Message).first();
    EXPECT_EQ(question.text, "Index.htm allready exists, ok to overwrite?");
    EXPECT_EQ(question.title, "File Exists");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    for (const QString &name : filesIn(dir.path()))
        EXPECT_EQ(readFile(name), "old") << name.toStdString();

    services.clear();
    writeAnyway();
    services.answerMessage(MessageAnswer::Yes);
    click("Btn_WriteCode");
    EXPECT_TRUE(readFile("contents.htm").startsWith("<html>\r\n"));
    EXPECT_NE(readFile("index.htm"), "old");
    EXPECT_EQ(services.messageTexts().last(), QString::fromUtf8(CompletionMessage));
}

// A live test never asks and shows no message, then opens the page that forwards to its entry
// page; a normal run after it asks again.
TEST_F(GenerationRunTest, LiveTestNeverAsks)
{
    writeFile("index.htm", "old");
    click("Img_Clipboard");
    EXPECT_EQ(readFile("index.htm"), "old");
    EXPECT_TRUE(QFile::exists(path("~index.htm")));
    EXPECT_TRUE(services.messageTexts().isEmpty());
    ASSERT_EQ(services.openedItems().size(), 1);
    EXPECT_EQ(services.openedItems().first(), path(ForwardingPageName));

    writeAnyway();
    services.answerMessage(MessageAnswer::No);
    click("Btn_WriteCode");
    EXPECT_EQ(services.messageTexts(), QStringList{QString::fromUtf8(OverwriteQuestion)});
}

// A page that cannot be written is named in the one message, and no other page is replaced.
TEST_F(GenerationRunTest, UnwritablePageIsReportedAndNothingReplaced)
{
    chooseLayout(FrameLayout::TwoFrames);
    ASSERT_TRUE(QDir(dir.path()).mkdir("index.htm"));
    writeFile("contents.htm", "the menu as published");

    writeAnyway();
    click("Btn_WriteCode");
    EXPECT_TRUE(QFileInfo(path("index.htm")).isDir());
    EXPECT_EQ(readFile("contents.htm"), "the menu as published");
    EXPECT_FALSE(QFile::exists(path("main.htm")));
    ASSERT_EQ(services.messageTexts().size(), 1);
    const QString message = services.messageTexts().first();
    EXPECT_TRUE(message.contains("index.htm: ")) << message.toStdString();
    EXPECT_FALSE(message.contains("contents.htm"));
    EXPECT_TRUE(message.endsWith("\nNo page was replaced.")) << message.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"contents.htm"});
}

// A current directory that has gone away loses every page, and the message says so for each.
TEST_F(GenerationRunTest, RemovedCurrentDirectoryIsReported)
{
    QTemporaryDir doomed;
    QDir::setCurrent(doomed.path());
    ASSERT_TRUE(doomed.remove());
    chooseLayout(FrameLayout::ThreeFrames);

    writeAnyway();
    click("Btn_WriteCode");
    ASSERT_EQ(services.messageTexts().size(), 1);
    const QString message = services.messageTexts().first();
    for (const char *name : {"contents.htm", "index.htm", "main.htm", "banner.htm"})
        EXPECT_TRUE(message.contains(QStringLiteral("%1: ").arg(name))) << name;
}

// A page that fails is named by its full path, so the message tells where the pages went.
TEST_F(GenerationRunTest, FailureNamesThePageByItsFullPath)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("index.htm"));
    writeAnyway();
    click("Btn_WriteCode");
    ASSERT_EQ(services.messageTexts().size(), 1);
    const QString message = services.messageTexts().first();
    EXPECT_TRUE(message.contains("\n" + path("index.htm") + ": ")) << message.toStdString();
}

// A live test whose page could not be written says why and opens nothing: the browser would
// show an old page or none.
TEST_F(GenerationRunTest, FailedLiveTestOpensNothing)
{
    QTemporaryDir doomed;
    const struct {
        const char *name;
        std::function<void()> spoil;
        QString line;
    } rows[] = {
        {"a folder in the page's place", [&] { QDir(dir.path()).mkdir("~index.htm"); },
         "\n" + path("~index.htm") + ": "},
        {"a folder that no longer exists",
         [&] {
             QDir::setCurrent(doomed.path());
             doomed.remove();
         },
         "\n~index.htm: The folder no longer exists"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        services.clear();
        row.spoil();
        click("Img_Clipboard");
        ASSERT_EQ(services.messageTexts().size(), 1);
        EXPECT_TRUE(services.messageTexts().first().contains(row.line))
            << services.messageTexts().first().toStdString();
        EXPECT_TRUE(services.openedItems().isEmpty());
    }
}

// Closing the window deletes the scratch pages its live tests wrote, wherever they are, and no
// other file of that name.
TEST_F(GenerationRunTest, ClosingDeletesOnlyOurScratchPages)
{
    QTemporaryDir first, second, foreign;
    QDir::setCurrent(first.path());
    click("Img_Clipboard");
    QDir::setCurrent(second.path());
    click("Img_Clipboard");
    ASSERT_TRUE(QFile::exists(first.filePath("~index.htm")));
    ASSERT_TRUE(QFile::exists(second.filePath("~index.htm")));

    writeBytes(foreign.filePath("~index.htm"), "not ours");
    QDir::setCurrent(foreign.path());
    window.show();
    window.close();

    EXPECT_FALSE(QFile::exists(first.filePath("~index.htm")));
    EXPECT_FALSE(QFile::exists(second.filePath("~index.htm")));
    EXPECT_EQ(readAll(foreign.filePath("~index.htm")), "not ours");
}

// A page cut short by a full disk is reported, the old page stays whole and no other page is written.
TEST(WritePages, FullDiskKeepsTheOldPage)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("index.htm"), "old page");
    const QList<PageFile> pages{PageFile{"index.htm", QByteArray(4096, 'x')}, PageFile{"small.htm", "tiny"}};
    QList<PageFailure> failures;
    {
        const FileSizeLimit diskFull(1024);
        failures = writePages(dir.path(), pages);
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.first().file, "index.htm");
    EXPECT_FALSE(failures.first().reason.isEmpty());
    EXPECT_EQ(readAll(dir.filePath("index.htm")), "old page");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"index.htm"});
}

// Into a folder that has gone, no page is tried: each is named in that folder and said to be gone.
TEST(WritePages, FolderThatHasGoneIsNamed)
{
    QTemporaryDir parent;
    const QString gone = parent.filePath("menu");
    const QList<PageFailure> failures =
        writePages(gone, {PageFile{"index.htm", "page"}, PageFile{"main.htm", "page", true}});
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].path, gone + "/index.htm");
    EXPECT_EQ(failures[1].path, gone + "/main.htm");
    EXPECT_EQ(failures[0].reason, "The folder no longer exists");
    EXPECT_EQ(failureReport(failures), "These pages could not be written:\n" + gone +
                                           "/index.htm: The folder no longer exists\n" + gone +
                                           "/main.htm: The folder no longer exists\nNo page was replaced.");
}

// A folder where a companion page belongs is no page of the user's: the run reports it.
TEST_F(GenerationRunTest, FolderInPlaceOfACompanionPageIsReported)
{
    chooseLayout(FrameLayout::TwoFrames);
    ASSERT_TRUE(QDir(dir.path()).mkdir("main.htm"));
    writeAnyway();
    click("Btn_WriteCode");
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts().first().contains("main.htm: "))
        << services.messageTexts().first().toStdString();
    EXPECT_FALSE(QFile::exists(path("index.htm")));
}

// No page is written through a symbolic link: a page named by one is reported with the link's
// target and no page of the run is put in place; a companion page that is a link is kept like
// any existing one.
TEST(WritePages, NeverThroughALink)
{
    QTemporaryDir dir, elsewhere;
    const QString theirs = elsewhere.filePath("theirs.htm");
    const QString nowhere = elsewhere.filePath("nowhere.htm");
    writeBytes(theirs, "their page");
    const struct {
        const char *name;
        QString target;
    } links[] = {{"contents.htm", theirs},
                 {"index.htm", nowhere},
                 {"main.htm", nowhere},
                 {"banner.htm", elsewhere.path()}};
    for (const auto &link : links)
        ASSERT_TRUE(QFile::link(link.target, dir.filePath(link.name))) << link.name;

    const QList<PageFailure> failures =
        writePages(dir.path(), {PageFile{"contents.htm", "menu"}, PageFile{"index.htm", "frames"},
                                PageFile{"main.htm", "main", true}, PageFile{"banner.htm", "banner", true},
                                PageFile{"bottom.htm", "bottom", true}});

    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].file, "contents.htm");
    EXPECT_EQ(failures[0].reason, "is a link to " + theirs + "; not replaced");
    EXPECT_EQ(failures[1].file, "index.htm");
    EXPECT_EQ(failures[1].reason, "is a link to " + nowhere + "; not replaced");
    EXPECT_EQ(readAll(theirs), "their page");
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"theirs.htm"});
    for (const auto &link : links)
        EXPECT_EQ(QFileInfo(dir.filePath(link.name)).symLinkTarget(), link.target) << link.name;
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("bottom.htm")));
}

// A file of the run's own that the folder holds byte for byte stays, the same file; one that
// differs in any way is replaced, and a link in its place is never followed, whatever it holds.
TEST(WritePages, OwnFilesHeldAlikeStay)
{
    QTemporaryDir dir, elsewhere;
    const QByteArray style = "nav { display: flex; }\n";
    const struct {
        const char *what;
        QByteArray held;
        bool stays;
    } cases[] = {
        {"the same bytes", style, true},
        {"other bytes of that length", QByteArray(style.size(), 'x'), false},
        {"the bytes and one more", style + "\n", false},
        {"the bytes but their last", style.chopped(1), false},
        {"nothing", QByteArray(), false},
    };
    const auto inode = [](const QString &path) {
        struct stat status = {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    const QString path = dir.filePath("zelkor-menu.css");
    for (const auto &c : cases) {
        writeBytes(path, c.held);
        const ino_t before = inode(path);
        EXPECT_TRUE(writePages(dir.path(), {PageFile{"zelkor-menu.css", style, false, true}}).isEmpty()) << c.what;
        EXPECT_EQ(readAll(path), style) << c.what;
        EXPECT_EQ(inode(path) == before, c.stays) << c.what;
    }

    const QString theirs = elsewhere.filePath("theirs.css");
    writeBytes(theirs, style);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(theirs, path));
    const QList<PageFailure> failures = writePages(dir.path(), {PageFile{"zelkor-menu.css", style, false, true}});
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.first().reason, "is a link to " + theirs + "; not replaced");
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), theirs);
}

// A link named index.htm is asked about even when it names nothing, and a live test reports a
// link named ~index.htm instead of writing where it points.
TEST_F(GenerationRunTest, LinksAreAskedAboutAndReported)
{
    QTemporaryDir elsewhere;
    const QString theirs = elsewhere.filePath("theirs.htm");
    writeBytes(theirs, "their page");
    ASSERT_TRUE(QFile::link(elsewhere.filePath("nowhere.htm"), path("index.htm")));
    ASSERT_TRUE(QFile::link(theirs, path("~index.htm")));

    writeAnyway();
    services.answerMessage(MessageAnswer::No);
    click("Btn_WriteCode");
    EXPECT_EQ(services.messageTexts(), QStringList{QString::fromUtf8(OverwriteQuestion)});

    services.clear();
    click("Img_Clipboard");
    EXPECT_EQ(services.messageTexts(),
              QStringList{"These pages could not be written:\n" + path("~index.htm") + ": is a link to " +
                          theirs + "; not replaced\nNo page was replaced."});
    EXPECT_EQ(readAll(theirs), "their page");
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"theirs.htm"});

    window.show();
    window.close();
    EXPECT_TRUE(QFileInfo(path("~index.htm")).isSymLink()) << "not ours to delete";
}

// A live test of a folder whose scratch pages another process holds says so and writes nothing;
// once they are free, it writes them, and the window holds them until it closes.
TEST_F(GenerationRunTest, LiveTestOfAFolderAnotherHoldsRefuses)
{
    auto other = std::make_unique<ScratchPages>(dir.path());
    ASSERT_TRUE(other->isClaimed());
    click("Img_Clipboard");
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts().first().startsWith("The live-test pages of " + dir.path() +
                                                           " are another Zelkor's (process "))
        << services.messageTexts().first().toStdString();
    EXPECT_FALSE(QFile::exists(path("~index.htm")));
    EXPECT_TRUE(services.openedItems().isEmpty());

    other->remove();
    other.reset();
    services.clear();
    click("Img_Clipboard");
    EXPECT_TRUE(services.messageTexts().isEmpty());
    EXPECT_TRUE(QFile::exists(path("~index.htm")));
    EXPECT_FALSE(ScratchPages(dir.path()).isClaimed());
    window.show();
    window.close();
    EXPECT_TRUE(ScratchPages(dir.path()).isClaimed());
    EXPECT_FALSE(QFile::exists(path("~index.htm")));
}
