#include "check/PageFolder.h"
#include "check/ReadFolderFacts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The command line's facts, telling which folders were listed.
class CountedListings final : public FolderFacts
{
public:
    const FolderListing &listing(const QString &folder) override
    {
        listed << folder;
        return m_read.listing(folder);
    }
    std::optional<FolderListing::Entry> entry(const QString &folder, const QString &name) override
    {
        return m_read.entry(folder, name);
    }
    const PictureFile &picture(const QString &folder, const QString &name) override
    {
        return m_read.picture(folder, name);
    }

    QStringList listed;

private:
    ReadFolderFacts m_read;
};

void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
}
} // namespace

// Names found as they are spelt are looked up alone; only a name missing in its spelling has
// its folder listed, once, to find it in another letter case or not at all; paths that climb out
// of the folder are no entries of it, though the file they lead to exists.
TEST(PageFolder, ListsOnlyToExplainAMissingName)
{
    QTemporaryDir outside;
    const QString root = QDir(outside.path()).filePath("pages");
    ASSERT_TRUE(QDir().mkpath(root + "/img/Sub"));
    for (const char *name : {"home.gif", "img/news.gif", "img/Sub/deep.gif", "beside.gif"})
        touch(QDir(root).filePath(name));
    touch(outside.filePath("above.gif"));
    ASSERT_TRUE(QFile::link(QDir(root).filePath("img"), QDir(root).filePath("pictures")));

    const struct {
        const char *path;
        PageFolder::Spelling spelling;
        Presence presence;
        const char *onDisk;
        bool folder;
        QStringList listed;
    } rows[] = {
        {"home.gif", PageFolder::Spelling::AnyCase, Presence::Exact, "home.gif", false, {}},
        {"img/news.gif", PageFolder::Spelling::AnyCase, Presence::Exact, "img/news.gif", false, {}},
        {"pictures", PageFolder::Spelling::AnyCase, Presence::Exact, "pictures", true, {}},
        {"pictures/Sub/deep.gif", PageFolder::Spelling::AnyCase, Presence::Exact, "pictures/Sub/deep.gif", false, {}},
        {"Home.GIF", PageFolder::Spelling::AnyCase, Presence::OtherCase, "home.gif", false, {root}},
        {"img/sub/deep.gif", PageFolder::Spelling::AnyCase, Presence::OtherCase, "img/Sub/deep.gif", false,
         {root + "/img"}},
        {"missing.gif", PageFolder::Spelling::AnyCase, Presence::Missing, "", false, {root}},
        {"Home.GIF", PageFolder::Spelling::Exact, Presence::Missing, "", false, {}},
        {"../above.gif", PageFolder::Spelling::AnyCase, Presence::Missing, "", false, {}},
        {"img/../home.gif", PageFolder::Spelling::AnyCase, Presence::Missing, "", false, {}},
        {"home.gif/x.gif", PageFolder::Spelling::AnyCase, Presence::Missing, "", false, {}},
    };
    for (const auto &row : rows) {
        CountedListings facts;
        PageFolder folder(root, facts);
        const FoundEntry found = folder.find(row.path, row.spelling);
        EXPECT_EQ(found.presence, row.presence) << row.path;
        EXPECT_EQ(found.path, row.onDisk) << row.path;
        EXPECT_EQ(found.folder, row.folder) << row.path;
        EXPECT_EQ(facts.listed, row.listed) << row.path;
    }
}
