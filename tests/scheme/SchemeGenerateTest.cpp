/*
 * Runs the generate command in-process on scheme files written to a temporary folder, then checks
 * its exit code, its stderr text and the files left in the output folder. A test writes a scheme,
 * hands its path to generate(), and reads the returned outcome and written(). Runs within one test
 * share the output folder, so a page from an earlier run is still there for the next.
 */
#include "cli/GenerateCommand.h"
#include "tests/scheme/SchemeTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {
struct Outcome {
    int exitCode;
    QString err;
};

class SchemeGenerate : public ::testing::Test
{
protected:
    // Declared before out, whose initialiser calls dir.filePath: members are initialised in
    // declaration order.
    QTemporaryDir dir;
    QString out = dir.filePath("out");

    void SetUp() override { ASSERT_TRUE(QDir(dir.path()).mkdir("out")); }

    // The name is the same on each call and WriteOnly truncates, so a second scheme replaces the
    // first. The file closes on return, which puts the bytes on disk before the command reads
    // them.
    QString writeScheme(const QByteArray &bytes)
    {
        QFile file(dir.filePath("menu.zlk"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    Outcome generate(const QString &scheme)
    {
        QString outText;
        QString errText;
        QTextStream outStream(&outText);
        QTextStream errStream(&errText);
        const int exitCode =
            runGenerateCommand({"zelkor", "generate", "--dir", out, scheme}, outStream, errStream);
        // Flushed before errText is copied into the outcome, so the text doesn't depend on the
        // stream's buffering.
        errStream.flush();
        return {exitCode, errText};
    }

    QStringList written() const { return QDir(out).entryList(QDir::Files); }
};

// Five page lines, then nine lines a button: its name and eight values. buttons(54) gives 5 + 54 *
// 9 = 491 lines.
QByteArray buttons(int count)
{
    QByteArray bytes = "\"\",\"#000000\"\r\n0\r\n0\r\n0\r\n1\r\n";
    for (int k = 0; k < count; ++k) {
        bytes += "\"B" + QByteArray::number(k) + "\"\r\n";
        for (int field = 0; field < 8; ++field)
            bytes += "\"b.gif\"\r\n";
    }
    return bytes;
}
} // namespace

// Past 51 buttons the pages are written from the first 51, stderr counts the rest, exit 0.
TEST_F(SchemeGenerate, MoreButtonsThanTheTable)
{
    const QString scheme = writeScheme(buttons(54));
    const Outcome outcome = generate(scheme);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.err,
              "zelkor generate: " + scheme +
                  " holds more buttons than a menu can have: the first 51 were loaded, 3 left out.\n");
    EXPECT_EQ(written(), QStringList{"index.htm"});

    // Exactly 51 buttons is the edge that must not be reported. The page from the first run makes
    // this one exit with 1, so only the absence of the message matters here.
    const Outcome fits = generate(writeScheme(buttons(51)));
    EXPECT_EQ(fits.exitCode, 1) << "index.htm exists now";
    EXPECT_FALSE(fits.err.contains("left out"));
}

// A file that is no scheme is refused with exit 1 and no page written.
TEST_F(SchemeGenerate, RefusesWhatIsNoScheme)
{
    // The length 9 is given because the array would otherwise end at the first NUL, after the six
    // characters GIF89a.
    const QList<QByteArray> cases{"", "one field only\r\n", QByteArray("GIF89a\0\0;", 9)};
    for (const QByteArray &bytes : cases) {
        const QString scheme = writeScheme(bytes);
        const Outcome outcome = generate(scheme);
        EXPECT_EQ(outcome.exitCode, 1) << bytes.toStdString();
        EXPECT_TRUE(outcome.err.startsWith("zelkor generate: " + scheme + " is not a ZELKOR scheme: "))
            << outcome.err.toStdString();
        EXPECT_TRUE(written().isEmpty()) << bytes.toStdString();
    }
}

// A file far larger than memory, or one past the text a menu may hold, is refused with exit 1
// and no page written, instead of ending the program.
TEST_F(SchemeGenerate, RefusesHugeFiles)
{
    const QString sparse = dir.filePath("huge.zlk");
    writeSparseScheme(sparse);
    const QString large = dir.filePath("large.zlk");
    writeTooLargeScheme(large);
    const QList<std::pair<QString, QString>> cases{
        {sparse, sparse + " is not a ZELKOR scheme: it holds NUL bytes."},
        {large, large + " is too large to load: a menu holds at most 64 MiB of text."},
    };
    for (const auto &[scheme, message] : cases) {
        const Outcome outcome = generate(scheme);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.err, "zelkor generate: " + message + "\n");
    }
    // One check after the loop covers both runs, as nothing empties the folder between them.
    EXPECT_TRUE(written().isEmpty());
}
