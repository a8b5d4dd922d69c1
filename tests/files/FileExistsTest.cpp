#include "files/FileExists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}
} // namespace

// Only an ordinary file counts, found in any letter case.
TEST(FileExists, CountsOnlyOrdinaryFilesInAnyCase)
{
    QTemporaryDir dir;
    touch(dir.filePath("index.htm"));
    touch(dir.filePath(".hidden.htm"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("contents.htm"));

    const struct {
        const char *name;
        bool expected;
    } cases[] = {
        {"Index.htm", true},    {"INDEX.HTM", true}, {"index.htm", true}, {"contents.htm", false},
        {".hidden.htm", false}, {"main.htm", false}, {"index.ht", false}, {"", false},
    };
    for (const auto &row : cases)
        EXPECT_EQ(FileExists(dir.path(), row.name), row.expected) << row.name;
}

// A symbolic link to a folder is no file, one to a file is.
TEST(FileExists, FollowsLinksToWhatTheyName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("real-folder"));
    touch(dir.filePath("real.htm"));
    ASSERT_TRUE(QFile::link(dir.filePath("real-folder"), dir.filePath("index.htm")));
    ASSERT_TRUE(QFile::link(dir.filePath("real.htm"), dir.filePath("main.htm")));
    EXPECT_FALSE(FileExists(dir.path(), "Index.htm"));
    EXPECT_TRUE(FileExists(dir.path(), "Main.htm"));
}

// A folder that cannot be listed answers false instead of failing.
TEST(FileExists, UnlistableFolderAnswersFalse)
{
    QTemporaryDir dir;
    touch(dir.filePath("index.htm"));
    EXPECT_FALSE(FileExists(dir.filePath("missing"), "index.htm"));
    EXPECT_FALSE(FileExists(dir.filePath("index.htm"), "index.htm"));
}
