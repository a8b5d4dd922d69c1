/*
 * Runs the built zelkor program as a child process and judges its check command from outside, by
 * exit code, standard output and standard error. A fresh temporary folder with a finding-free menu
 * is the working directory of the runs, so a failure comes from the arguments or from a file a
 * test adds. The last test starts no check: it asks ldd which libraries the binary would load.
 */
#include "tests/check/CheckFixture.h"
#include "tests/support/PrintQString.h"
#include "tests/support/RunZelkor.h"
#include "tests/support/TestFolders.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
class CheckCommandTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    // Runs before each test, so a file that one test adds, such as picture.zlk, is not there for
    // the next.
    void SetUp() override { cleanFixture().writeInto(dir.path()); }
};
} // namespace

// Usage errors exit 2 and say why on stderr, printing nothing else.
TEST_F(CheckCommandTest, UsageErrorsExitTwo)
{
    // In order: no scheme at all, a frame count outside X, 2, 3 and 4, a switch the command
    // refuses, and two schemes where one is expected.
    const QList<QStringList> cases{
        {"check"},
        {"check", "--frames", "5", "menu.zlk"},
        {"check", "--force", "menu.zlk"},
        {"check", "menu.zlk", "menu.zlk"},
    };
    for (const QStringList &arguments : cases) {
        const ZelkorOutcome outcome = runZelkor(arguments, dir.path());
        EXPECT_EQ(outcome.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.startsWith("zelkor check: ")) << outcome.err.toStdString();
        EXPECT_EQ(outcome.out, "");
    }
}

// A scheme that can't be read, or a folder that does not exist, exits 1 and names it.
TEST_F(CheckCommandTest, UnreadableInputExitsOne)
{
    QFile noScheme(dir.filePath("picture.zlk"));
    ASSERT_TRUE(noScheme.open(QIODevice::WriteOnly));
    // The explicit length of 8 keeps the two null bytes after the six letters; a length found by
    // scanning for the end would stop at 6.
    noScheme.write(QByteArray("GIF89a\0\0", 8));
    // Closing flushes the buffered bytes, so the child process finds them on disk.
    noScheme.close();
    const QList<std::pair<QStringList, QString>> cases{
        {{"check", "missing.zlk"}, "missing.zlk"},
        {{"check", "picture.zlk"}, "picture.zlk is not a ZELKOR scheme"},
        {{"check", "--dir", "nowhere", "menu.zlk"}, "nowhere: no such folder"},
    };
    for (const auto &[arguments, named] : cases) {
        const ZelkorOutcome outcome = runZelkor(arguments, dir.path());
        EXPECT_EQ(outcome.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.contains(named)) << outcome.err.toStdString();
        EXPECT_EQ(outcome.out, "");
    }
}

// --help names the command's form, every switch, and every check with its kind.
TEST_F(CheckCommandTest, HelpDescribesEveryCheck)
{
    const ZelkorOutcome help = runZelkor({"check", "--help"}, dir.path());
    EXPECT_EQ(help.exitCode, 0);
    for (const char *text : {"check [options] scheme",
                             "--frames",
                             "--modern",
                             "--dir",
                             "--strict",
                             "Errors:",
                             "does not exist",
                             "another letter case",
                             "GIF, JPEG, PNG, WebP, SVG, BMP, ICO or AVIF",
                             "absolute path",
                             "positive whole",
                             "Warnings:",
                             "another size",
                             "declared width",
                             "NAME@2x",
                             "outside the page folder",
                             "a name holds #, ?, % or a character beyond ASCII",
                             "a link is empty",
                             "character set",
                             "its look draws",
                             "Exit status"})
        EXPECT_TRUE(help.out.contains(text)) << text;
    EXPECT_TRUE(runZelkor({"--help"}, dir.path()).out.contains("zelkor check [--frames X|2|3|4] [--modern]"));
}

// The command line loads no window library: it starts like a bare QCoreApplication.
TEST_F(CheckCommandTest, NeedsNoWindowLibrary)
{
    QProcess ldd;
    // ldd follows dependencies of dependencies too, so a window library pulled in indirectly also
    // fails the test.
    ldd.start("ldd", {TestFolders::binaryDir() + "/zelkor"});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    // Guards the next expectation: if ldd printed nothing, the absence of libQt6Gui would prove
    // nothing.
    EXPECT_TRUE(libraries.contains("libQt6Core")) << libraries.toStdString();
    EXPECT_FALSE(libraries.contains("libQt6Gui")) << libraries.toStdString();
}
