#include "files/BesideAndRename.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

namespace {
QStringList entries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

mode_t permissionsOf(const QString &path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}
} // namespace

// The new bytes replace the old file, which keeps its permissions; a new file gets what any file
// made by the program gets; nothing else is left in the folder.
TEST(BesideAndRename, ReplacesWholeAndLeavesNothingElse)
{
    QTemporaryDir dir;
    const QString old = dir.filePath("index.htm");
    writeBytes(old, "old page");
    ASSERT_EQ(::chmod(QFile::encodeName(old).constData(), 0640), 0);

    const OpenFolder folder(dir.path());
    EXPECT_FALSE(folder.writeBesideAndRename("index.htm", "new page"));
    EXPECT_FALSE(folder.writeBesideAndRename("main.htm", QByteArray(100000, 'm')));

    EXPECT_EQ(readAll(old), "new page");
    EXPECT_EQ(permissionsOf(old), mode_t(0640));
    EXPECT_EQ(readAll(dir.filePath("main.htm")), QByteArray(100000, 'm'));
    EXPECT_EQ(permissionsOf(dir.filePath("main.htm")), 0666 & ~currentUmask());
    EXPECT_EQ(entries(dir), (QStringList{"index.htm", "main.htm"}));
}

// Whatever the umask would take from them, an old page's permissions are the new one's.
TEST(BesideAndRename, KeepsPermissionsTheUmaskWouldNarrow)
{
    const mode_t oldMask = ::umask(022);
    for (const mode_t mode : {mode_t(0600), mode_t(0644), mode_t(0666), mode_t(0777)}) {
        SCOPED_TRACE(mode);
        QTemporaryDir dir;
        const QString page = dir.filePath("index.htm");
        writeBytes(page, "old page");
        ASSERT_EQ(::chmod(QFile::encodeName(page).constData(), mode), 0);

        EXPECT_FALSE(OpenFolder(dir.path()).writeBesideAndRename("index.htm", "new page"));

        EXPECT_EQ(permissionsOf(page), mode);
    }
    ::umask(oldMask);
}

// A write that fails names its reason and leaves the folder as it was: the old file whole, no
// half-written file beside it.
TEST(BesideAndRename, FailureLeavesTheFolderAsItWas)
{
    const struct {
        const char *name;
        const char *folder;
        const char *page;
        std::function<void(const QDir &)> spoil;
        rlim_t diskSize; // 0: as large as it is
    } rows[] = {
        {"a full disk", "", "index.htm", [](const QDir &) {}, 1024},
        {"a folder in the page's place", "", "page.htm",
         [](const QDir &dir) { ASSERT_TRUE(dir.mkpath("page.htm/inside")); }, 0},
        {"a folder that has gone", "sub", "index.htm", [](const QDir &dir) { ASSERT_TRUE(dir.rmdir("sub")); },
         0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
        writeBytes(dir.filePath("index.htm"), "old page");
        row.spoil(QDir(dir.path()));
        const QStringList before = entries(dir);

        const OpenFolder folder(dir.filePath(row.folder));
        std::optional<QString> reason;
        if (row.diskSize > 0) {
            const FileSizeLimit diskFull(row.diskSize);
            reason = folder.writeBesideAndRename(row.page, QByteArray(4096, 'x'));
        } else {
            reason = folder.writeBesideAndRename(row.page, "page");
        }

        ASSERT_TRUE(reason);
        EXPECT_FALSE(reason->isEmpty());
        EXPECT_EQ(entries(dir), before);
        EXPECT_EQ(readAll(dir.filePath("index.htm")), "old page");
    }
}

// A file left under the page's own temporary name less than a minute ago (a writer at work now,
// or one that stopped half way) is neither used nor removed: the page is written under another name.
TEST(BesideAndRename, TakenTemporaryNameIsLeftAlone)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("index.htm"), "old page");
    writeBytes(dir.filePath(".index.htm.new"), "another writer's");

    EXPECT_FALSE(OpenFolder(dir.path()).writeBesideAndRename("index.htm", "new page"));

    EXPECT_EQ(readAll(dir.filePath("index.htm")), "new page");
    EXPECT_EQ(readAll(dir.filePath(".index.htm.new")), "another writer's");
    EXPECT_EQ(entries(dir), (QStringList{".index.htm.new", "index.htm"}));
}

// The page's own temporary files older than a minute, left by writers killed half way, go at the
// next write of that page; younger ones, other pages' and names not of the writer's making stay.
TEST(BesideAndRename, OldLeftoversOfThePageGo)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        bool old;
        bool stays;
    } files[] = {
        {".index.htm.new", true, false},
        {".index.htm.0123456789abcdef.new", true, false},
        {".index.htm.fedcba9876543210.new", false, true},
        {".index.htm.notes.new", true, true},
        {".index.htm.0123456789ABCDEF.new", true, true},
        {".main.htm.new", true, true},
        {"index.htm.new", true, true},
    };
    for (const auto &file : files) {
        writeBytes(dir.filePath(file.name), "left");
        if (file.old) {
            const struct timespec times[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dir.filePath(file.name)).constData(), times, 0),
                      0);
        }
    }
    ASSERT_TRUE(QFile::link(dir.filePath(".main.htm.new"), dir.filePath(".index.htm.1111111111111111.new")));
    const struct timespec old[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(dir.filePath(".index.htm.1111111111111111.new")).constData(), old,
                AT_SYMLINK_NOFOLLOW);

    EXPECT_FALSE(OpenFolder(dir.path()).writeBesideAndRename("index.htm", "new page"));

    QStringList staying{"index.htm", ".index.htm.1111111111111111.new"};
    for (const auto &file : files) {
        if (file.stays)
            staying << file.name;
    }
    staying.sort();
    QStringList left = entries(dir);
    left.sort();
    EXPECT_EQ(left, staying);
    EXPECT_EQ(readAll(dir.filePath("index.htm")), "new page");
}
