#include "files/WholeFileCommit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every byte written and still no file: a commit that fails is a failure, with its reason, and
// leaves what stands at the name as it was.
TEST(WholeFileCommit, FailedCommitIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    QSaveFile file(path);
    ASSERT_TRUE(openForWholeWrite(file));
    // Renaming the written file over a folder that is not empty fails however privileged we are.
    ASSERT_TRUE(QDir(dir.path()).mkpath("page.htm/inside"));

    const std::optional<QString> reason = commitWhole(file, "every byte");
    ASSERT_TRUE(reason);
    EXPECT_FALSE(reason->isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"page.htm"});
}

// A symbolic link is named with what it points to; anything else, missing or not, is no link.
TEST(WholeFileCommit, LinkInTheWay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere.zlk"), dir.filePath("link.zlk")));
    EXPECT_EQ(linkInTheWay(dir.filePath("link.zlk")),
              "is a link to " + dir.filePath("nowhere.zlk") + "; not replaced");
    EXPECT_FALSE(linkInTheWay(dir.filePath("missing.zlk")));
    EXPECT_FALSE(linkInTheWay(dir.path()));
}
