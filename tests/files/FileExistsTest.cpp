#include "files/FileExists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A small folder is read through once; one past the listing limit has each spelling looked up.
class FileExistsIn : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (!GetParam())
            return;
        for (int k = 0; k < 2000; ++k)
            touch(dir.filePath(QStringLiteral("an-entry-among-many-%1.txt").arg(k)));
        ASSERT_GT(QFileInfo(dir.path()).size(), FileExistsListingLimit);
    }

    QTemporaryDir dir;
};
} // namespace

INSTANTIATE_TEST_SUITE_P(SmallAndLarge, FileExistsIn, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "LargeFolder" : "SmallFolder"; });

// Only an ordinary file counts, found in any letter case.
TEST_P(FileExistsIn, CountsOnlyOrdinaryFilesInAnyCase)
{
    touch(dir.filePath("index.htm"));
    touch(dir.filePath(".hidden.htm"));
    touch(dir.filePath("Status.HTM"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("contents.htm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("bottom.htm")).constData(), 0600), 0);

    const struct {
        const char *name;
        bool expected;
    } cases[] = {
        {"Index.htm", true},  {"INDEX.HTM", true},     {"index.htm", true},   {"iNdEx.HtM", true},
        {"status.htm", true}, {"contents.htm", false}, {"bottom.htm", false}, {".hidden.htm", false},
        {"main.htm", false},  {"index.ht", false},     {"index.htm.", false}, {"", false},
    };
    for (const auto &row : cases)
        EXPECT_EQ(FileExists(dir.path(), row.name), row.expected) << row.name;
}

// A symbolic link counts as a file whatever it names, a folder or nothing included, in any case.
TEST_P(FileExistsIn, LinksCountWhateverTheyName)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("real-folder"));
    touch(dir.filePath("real.htm"));
    ASSERT_TRUE(QFile::link(dir.filePath("real-folder"), dir.filePath("index.htm")));
    ASSERT_TRUE(QFile::link(dir.filePath("real.htm"), dir.filePath("main.htm")));
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere/page.htm"), dir.filePath("CONTENTS.HTM")));
    for (const char *name : {"Index.htm", "Main.htm", "contents.htm"})
        EXPECT_TRUE(FileExists(dir.path(), name)) << name;
    EXPECT_FALSE(FileExists(dir.path(), "real-folder"));
}

// A folder that cannot be listed answers false instead of failing.
TEST(FileExists, UnlistableFolderAnswersFalse)
{
    QTemporaryDir dir;
    touch(dir.filePath("index.htm"));
    EXPECT_FALSE(FileExists(dir.filePath("missing"), "index.htm"));
    EXPECT_FALSE(FileExists(dir.filePath("index.htm"), "index.htm"));
}
