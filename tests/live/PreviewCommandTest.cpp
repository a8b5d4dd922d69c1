#include "live/LiveTestFiles.h"
#include "scheme/SchemeFile.h"
#include "tests/support/EventStreamClient.h"
#include "tests/support/RunZelkor.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace {
constexpr int Patience = EventStreamClient::Patience;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A scheme of one button that links to link.
QByteArray schemeLinkingTo(const QString &link)
{
    MenuDescription menu;
    menu.names = QStringList{"Home"};
    const QStringList values{"home.gif", "home-over.gif", "", "", link, "Home", "100", "30"};
    for (int field = 0; field < 8; ++field)
        menu.table.setValue(0, AllButtonFields[field], values[field]);
    return writeScheme(menu);
}

// `zelkor preview` running in a folder, with the address it printed.
class PreviewProcess
{
public:
    explicit PreviewProcess(const QStringList &arguments,
                            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(TestFolders::binaryDir() + "/zelkor", QStringList{"preview"} + arguments);
        if (!QTest::qWaitFor(
                [this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; },
                Patience))
            ADD_FAILURE() << "zelkor preview printed no address";
        address = QUrl(QString::fromUtf8(m_process.readLine()).chopped(1));
    }
    ~PreviewProcess()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    quint16 port() const { return quint16(address.port()); }
    qint64 pid() const { return m_process.processId(); }
    // What it has said on stderr so far.
    QString errors()
    {
        m_errors += QString::fromUtf8(m_process.readAllStandardError());
        return m_errors;
    }
    QString under(const QString &name) const { return address.path().replace("~index.htm", name); }
    // Sends the signal and waits for the end; the process ends by that signal.
    bool stopWith(int signal)
    {
        ::kill(pid_t(m_process.processId()), signal);
        return m_process.waitForFinished(Patience) && m_process.exitStatus() == QProcess::CrashExit &&
               m_process.exitCode() == signal;
    }

    QUrl address;

private:
    QProcess m_process;
    QString m_errors;
};

class PreviewCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeFile(scheme, schemeLinkingTo("home.htm"));
        writeFile(folder.filePath("index.htm"), "the menu as written");
    }
    QByteArray menuPage(const QString &layout) const
    {
        return readAll(folder.filePath(layout == "X" ? "~index.htm" : "~contents.htm"));
    }

    QTemporaryDir folder;
    QString scheme = folder.filePath("menu.zlk");
};
} // namespace

// The address is printed alone on its line; the pages follow the scheme on disk, written in
// place or replaced by a rename (again and again, or renamed away first), each change one reload.
TEST_F(PreviewCommandTest, FollowsTheSchemeOnDisk)
{
    const QDateTime indexTime = QFileInfo(folder.filePath("index.htm")).lastModified();
    for (const QString layout : {"X", "2"}) {
        PreviewProcess preview({"--no-open", "--frames", layout, scheme});
        ASSERT_TRUE(QRegularExpression("^http://127\\.0\\.0\\.1:\\d+/[0-9a-f]{32}/~index\\.htm$")
                        .match(preview.address.toString())
                        .hasMatch())
            << preview.address.toString().toStdString();
        EXPECT_TRUE(menuPage(layout).contains("home.htm"));
        EventStreamClient page;
        ASSERT_TRUE(page.open(preview.port(), preview.under(EventStreamName)));

        const auto inPlace = [&](const QString &link) { writeFile(scheme, schemeLinkingTo(link)); };
        const auto renamedOver = [&](const QString &link) {
            writeFile(scheme + ".new", schemeLinkingTo(link));
            ASSERT_EQ(std::rename(qPrintable(scheme + ".new"), qPrintable(scheme)), 0);
        };
        const auto renamedAwayFirst = [&](const QString &link) {
            ASSERT_EQ(std::rename(qPrintable(scheme), qPrintable(scheme + "~")), 0);
            writeFile(scheme, schemeLinkingTo(link));
        };
        const struct {
            std::function<void(const QString &)> save;
            const char *link;
        } saves[] = {
            {inPlace, "news.htm"},          {renamedOver, "other.htm"}, {renamedOver, "third.htm"},
            {renamedAwayFirst, "four.htm"}, {inPlace, "five.htm"},
        };
        int reloads = 0;
        for (const auto &save : saves) {
            save.save(save.link);
            ASSERT_TRUE(page.waitForEvents("reload", ++reloads)) << save.link;
            EXPECT_TRUE(menuPage(layout).contains(save.link)) << save.link;
        }
        EXPECT_TRUE(page.isOpen());
        EXPECT_TRUE(preview.stopWith(SIGTERM));
        writeFile(scheme, schemeLinkingTo("home.htm"));
        QFile::remove(scheme + "~");
    }
    EXPECT_EQ(readAll(folder.filePath("index.htm")), "the menu as written");
    EXPECT_EQ(QFileInfo(folder.filePath("index.htm")).lastModified(), indexTime);
}

// Ctrl+C, SIGTERM or any other signal from outside that ends the process removes the scratch
// pages the preview wrote, and its lock; the user's pages stay, the companion page the scratch
// frameset named among them, and so does a write of the code meanwhile.
TEST_F(PreviewCommandTest, StoppingRemovesItsScratchPages)
{
    const struct {
        int signal;
        bool mainPageBefore;
        bool codeWrittenMeanwhile;
        QStringList left;
    } cases[] = {
        {SIGINT, false, false, {"index.htm", "menu.zlk"}},
        {SIGTERM, true, false, {"index.htm", "main.htm", "menu.zlk"}},
        {SIGTERM, false, true, {"index.htm", "menu.zlk"}},
        {SIGHUP, false, false, {"index.htm", "menu.zlk"}},
        {SIGQUIT, false, false, {"index.htm", "menu.zlk"}},
        {SIGPIPE, false, false, {"index.htm", "menu.zlk"}},
        {SIGUSR1, false, false, {"index.htm", "menu.zlk"}},
    };
    for (const auto &row : cases) {
        QTemporaryDir here;
        const QString schemeHere = here.filePath("menu.zlk");
        writeFile(schemeHere, schemeLinkingTo("home.htm"));
        writeFile(here.filePath("index.htm"), "index");
        if (row.mainPageBefore)
            writeFile(here.filePath("main.htm"), "the user's main page");
        PreviewProcess preview({"--no-open", "--frames", "2", schemeHere});
        ASSERT_TRUE(preview.address.isValid());
        EXPECT_TRUE(QFile::exists(here.filePath("~index.htm")));
        if (row.codeWrittenMeanwhile)
            writeFile(here.filePath("index.htm"), "index, written again");
        EXPECT_TRUE(preview.stopWith(row.signal)) << row.signal;
        QStringList left = QDir(here.path()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        EXPECT_EQ(left, row.left) << row.signal;
        if (row.mainPageBefore)
            EXPECT_EQ(readAll(here.filePath("main.htm")), "the user's main page");
        if (row.codeWrittenMeanwhile)
            EXPECT_EQ(readAll(here.filePath("index.htm")), "index, written again");
    }
}

// Without --no-open the desktop's opener gets the page beside the scheme that only its owner can
// read and that forwards to the address: the prefix never stands on a command line.
TEST_F(PreviewCommandTest, OpensTheForwardingPage)
{
    QTemporaryDir bin;
    const QString record = bin.filePath("opened");
    writeFile(bin.filePath("xdg-open"), "#!/bin/sh\nstat -c %a \"$1\" > " + record.toUtf8() +
                                            ".new\necho \"$1\" >> " + record.toUtf8() +
                                            ".new\ncat \"$1\" >> " + record.toUtf8() + ".new\nmv " +
                                            record.toUtf8() + ".new " + record.toUtf8() + "\n");
    ASSERT_TRUE(QFile::setPermissions(bin.filePath("xdg-open"), QFile::ReadOwner | QFile::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", bin.path() + ":" + environment.value("PATH"));

    PreviewProcess preview({scheme}, environment);
    ASSERT_TRUE(preview.address.isValid());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, Patience));
    const QStringList lines = QString::fromUtf8(readAll(record)).split('\n');
    EXPECT_EQ(lines.value(0), "600");
    EXPECT_EQ(lines.value(1), folder.filePath(ForwardingPageName));
    EXPECT_TRUE(lines.join('\n').contains("url=" + preview.address.toString() + "\""));
    EXPECT_TRUE(preview.stopWith(SIGTERM));
    EXPECT_FALSE(QFile::exists(folder.filePath(ForwardingPageName)));
}

// Usage errors exit 2, a scheme that cannot be read 1, each said on stderr; --help answers.
TEST_F(PreviewCommandTest, UsageAndUnreadableSchemes)
{
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{"preview"}, 2},
        {{"preview", "--frames", "5", scheme}, 2},
        {{"preview", scheme, scheme}, 2},
        {{"preview", "--no-such-option", scheme}, 2},
        {{"preview", "--no-open", folder.filePath("missing.zlk")}, 1},
    };
    for (const auto &row : cases) {
        const ZelkorOutcome outcome = runZelkor(row.arguments, folder.path());
        EXPECT_EQ(outcome.exitCode, row.exitCode) << row.arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.startsWith("zelkor preview: ")) << outcome.err.toStdString();
    }
    const ZelkorOutcome help = runZelkor({"preview", "--help"}, folder.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("preview [options] scheme")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("--no-open"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"index.htm", "menu.zlk"}));
}

namespace {
QStringList everyFileIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}
} // namespace

// After a kill that nothing can catch, the next preview of the folder removes what the killed one
// left, each page that still holds what it wrote, and no other file: not a scratch name it did
// not write, nor a page changed since.
TEST_F(PreviewCommandTest, TheNextPreviewRemovesTheLeftoversOfAKilledOne)
{
    QTemporaryDir here;
    const QString schemeHere = here.filePath("menu.zlk");
    writeFile(schemeHere, schemeLinkingTo("home.htm"));
    {
        PreviewProcess killed({"--no-open", "--frames", "2", schemeHere});
        ASSERT_TRUE(killed.address.isValid());
        EXPECT_TRUE(killed.stopWith(SIGKILL));
    }
    ASSERT_EQ(everyFileIn(here.path()),
              (QStringList{".zelkor-live.lock", "menu.zlk", "~contents.htm", "~index.htm", "~main.htm"}));
    writeFile(here.filePath("~main.htm"), "changed since");
    writeFile(here.filePath("~banner.htm"), "never written by a preview");

    PreviewProcess next({"--no-open", schemeHere});
    ASSERT_TRUE(next.address.isValid());
    EXPECT_EQ(everyFileIn(here.path()),
              (QStringList{".zelkor-live.lock", "menu.zlk", "~banner.htm", "~index.htm", "~main.htm"}));
    EXPECT_TRUE(next.stopWith(SIGTERM));
    EXPECT_EQ(everyFileIn(here.path()), (QStringList{"menu.zlk", "~banner.htm", "~main.htm"}));
    EXPECT_EQ(readAll(here.filePath("~main.htm")), "changed since");
}

// A second preview of the folder refuses, naming the first, whose pages stay as they are; once
// the first is gone, even killed, the folder is free.
TEST_F(PreviewCommandTest, OnePreviewAFolder)
{
    PreviewProcess first({"--no-open", scheme});
    ASSERT_TRUE(first.address.isValid());
    const QByteArray page = readAll(folder.filePath("~index.htm"));
    const ZelkorOutcome second = runZelkor({"preview", "--no-open", scheme}, folder.path());
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_TRUE(second.err.startsWith("zelkor preview: The live-test pages of " + folder.path() +
                                      " are another Zelkor's (process " + QString::number(first.pid())))
        << second.err.toStdString();
    EXPECT_EQ(readAll(folder.filePath("~index.htm")), page);
    EventStreamClient stream;
    EXPECT_TRUE(stream.open(first.port(), first.under(EventStreamName)));

    EXPECT_TRUE(first.stopWith(SIGKILL));
    PreviewProcess third({"--no-open", scheme});
    EXPECT_TRUE(third.address.isValid());
}

// The window ended by a signal from outside removes its live test's scratch pages and lock first,
// and ends by that signal.
TEST_F(PreviewCommandTest, TheWindowEndedByASignalRemovesItsScratchPages)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        QTemporaryDir here;
        const QString schemeHere = here.filePath("menu.zlk");
        writeFile(schemeHere, schemeLinkingTo("home.htm"));
        QProcess window;
        window.setWorkingDirectory(here.path());
        window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window.start(TestFolders::binaryDir() + "/zelkor_live_test_driver", {schemeHere, "2"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.canReadLine(); }, Patience)) << signal;
        EXPECT_TRUE(everyFileIn(here.path()).contains("~contents.htm"));
        ::kill(pid_t(window.processId()), signal);
        ASSERT_TRUE(window.waitForFinished(Patience));
        EXPECT_EQ(window.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(window.exitCode(), signal);
        EXPECT_EQ(everyFileIn(here.path()), QStringList{"menu.zlk"}) << signal;
    }
}

// A save cut short, read as no button while the last scheme had some, is said in one line and
// keeps the last good pages until the file reads as a menu again; past 51 buttons the preview
// says what generate says.
TEST_F(PreviewCommandTest, ASchemeCutShortKeepsTheLastGoodPages)
{
    PreviewProcess preview({"--no-open", scheme});
    ASSERT_TRUE(preview.address.isValid());
    EventStreamClient page;
    ASSERT_TRUE(page.open(preview.port(), preview.under(EventStreamName)));
    const QByteArray good = readAll(folder.filePath("~index.htm"));
    ASSERT_TRUE(good.contains("home.htm"));

    const QByteArray whole = schemeLinkingTo("news.htm");
    const QByteArray cut = whole.left(whole.indexOf('\n', whole.indexOf('\n') + 1) + 1);
    writeFile(scheme, cut);
    const QString line = "zelkor preview: " + scheme +
                         ": no button read (the file ends at line 2); the last good page stays\n";
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.errors().contains(line); }, Patience))
        << preview.errors().toStdString();
    EXPECT_EQ(readAll(folder.filePath("~index.htm")), good);
    EXPECT_EQ(page.events("reload"), 0);

    writeFile(scheme, whole);
    ASSERT_TRUE(page.waitForEvents("reload", 1));
    EXPECT_TRUE(readAll(folder.filePath("~index.htm")).contains("news.htm"));
    EXPECT_EQ(preview.errors().count(line), 1);

    MenuDescription many;
    for (int k = 0; k < 53; ++k)
        many.names << QStringLiteral("b%1").arg(k);
    writeFile(scheme, writeScheme(many));
    ASSERT_TRUE(page.waitForEvents("reload", 2));
    EXPECT_TRUE(preview.errors().contains("zelkor preview: " + buttonsLeftOutMessage(scheme, 2) + "\n"))
        << preview.errors().toStdString();
}

// A scheme's folder deleted and made anew, as `rm -rf` and a fresh copy do: the preview says once
// that it stopped following, and why, and says nothing more at the next saves.
TEST_F(PreviewCommandTest, AFolderDeletedAndMadeAnewIsSaidOnce)
{
    const QString menuFolder = folder.filePath("menu");
    ASSERT_TRUE(QDir().mkpath(menuFolder));
    const QString schemeThere = menuFolder + "/menu.zlk";
    writeFile(schemeThere, schemeLinkingTo("home.htm"));
    PreviewProcess preview({"--no-open", schemeThere});
    ASSERT_TRUE(preview.address.isValid());

    ASSERT_TRUE(QDir(menuFolder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(menuFolder));
    writeFile(schemeThere, schemeLinkingTo("news.htm"));
    const QString line = "zelkor preview: stopped following " + schemeThere +
                         ": its folder was deleted or moved away; start zelkor preview again to follow it\n";
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.errors().contains(line); }, Patience))
        << preview.errors().toStdString();
    writeFile(schemeThere, schemeLinkingTo("other.htm"));
    QTest::qWait(200);
    EXPECT_EQ(preview.errors().count(line), 1);
    EXPECT_TRUE(preview.stopWith(SIGTERM));
}

// A document's pictures are drawn before its first pages, and a label saved anew is drawn
// under its new name before the pages that name it.
TEST_F(PreviewCommandTest, DrawsADocumentsPicturesFirst)
{
    const QString document = folder.filePath("menu.zelkor");
    const QByteArray text = "format = 1\n\n[look]\nshape = \"pill\"\n\n[[button]]\nname = \"Home\"\nlink = \"home.htm\"\n";
    writeFile(document, text);
    PreviewProcess preview({"--no-open", document});
    EXPECT_TRUE(QFile::exists(folder.filePath("buttons/home-hi@2x.png")));
    EXPECT_TRUE(menuPage("X").contains("buttons/home.png"));
    EventStreamClient page;
    ASSERT_TRUE(page.open(preview.port(), preview.under(EventStreamName)));

    writeFile(document, QByteArray(text).append("label = \"Start\"\n"));
    ASSERT_TRUE(page.waitForEvents("reload", 1)) << preview.errors().toStdString();
    EXPECT_TRUE(QFile::exists(folder.filePath("buttons/start-over@2x.png")));
    EXPECT_TRUE(menuPage("X").contains("buttons/start.png"));
}
