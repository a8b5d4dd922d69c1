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

// A symbolic link counts as a file whatever it names, a folder or nothing included, in any case.
TEST(FileExists, LinksCountWhateverTheyName)
{
    QTemporaryDir dir;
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
