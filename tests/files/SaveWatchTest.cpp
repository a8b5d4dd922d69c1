#include "files/SaveWatch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {
// Each step of a save as an editor makes it, with the event loop turning between steps, as when
// the editor is another, slower, program.
class SaveWatchTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return QDir(folder.path()).filePath(name); }
    std::function<void()> openForWriting(const char *name)
    {
        return [this, name] { descriptor = ::open(qPrintable(path(name)), O_WRONLY | O_CREAT | O_TRUNC, 0644); };
    }
    std::function<void()> write(const char *bytes)
    {
        return [this, bytes] { ASSERT_GT(::write(descriptor, bytes, strlen(bytes)), 0); };
    }
    std::function<void()> close()
    {
        return [this] { ::close(descriptor); };
    }
    std::function<void()> rename(const char *from, const char *to)
    {
        return [this, from, to] { ASSERT_EQ(std::rename(qPrintable(path(from)), qPrintable(path(to))), 0); };
    }
    std::function<void()> copy(const char *from, const char *to)
    {
        return [this, from, to] { ASSERT_TRUE(QFile::copy(path(from), path(to))); };
    }
    // The saves the watch told of after each step.
    QList<int> savesAfterEach(const QList<std::function<void()>> &steps)
    {
        SaveWatch watch(path("menu.zlk"));
        EXPECT_TRUE(watch.isWatching());
        QSignalSpy saves(&watch, &SaveWatch::saved);
        QList<int> counts;
        for (const auto &step : steps) {
            step();
            // The kernel queued the step's notices when it returned: one turn reads them.
            QTest::qWait(20);
            counts << int(saves.count());
        }
        return counts;
    }

    QTemporaryDir folder;
    int descriptor = -1;
};
} // namespace

// A save is complete when the file written under the scheme's name is closed, or when another is
// renamed into its place: once a save, whichever way the editor saves, and never for the steps
// before nor for other files of the folder.
TEST_F(SaveWatchTest, OnceASaveIsComplete)
{
    const auto old = [this] {
        QFile file(path("menu.zlk"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    };
    const struct {
        const char *editor;
        QList<std::function<void()>> steps;
        QList<int> saves;
    } rows[] = {
        {"in place",
         {openForWriting("menu.zlk"), write("new"), write(" menu"), close()},
         {0, 0, 0, 1}},
        {"written beside, renamed into place",
         {openForWriting("menu.zlk.tmp"), write("new"), close(), rename("menu.zlk.tmp", "menu.zlk")},
         {0, 0, 0, 1}},
        {"the old file renamed away as a backup, then written anew",
         {rename("menu.zlk", "menu.zlk~"), openForWriting("menu.zlk"), write("new"), close()},
         {0, 0, 0, 1}},
        {"the old file copied as a backup, then written in place",
         {copy("menu.zlk", "menu.zlk~"), openForWriting("menu.zlk"), write("new"), close()},
         {0, 0, 0, 1}},
        {"other files of the folder, and the file removed",
         {openForWriting("index.htm"), write("page"), close(), rename("index.htm", "menu.zlk.htm"),
          [this] { QFile::remove(path("menu.zlk")); }},
         {0, 0, 0, 0, 0}},
    };
    for (const auto &row : rows) {
        old();
        EXPECT_EQ(savesAfterEach(row.steps), row.saves) << row.editor;
        QFile::remove(path("menu.zlk~"));
    }
}

// Through a symbolic link, the saves of the file it names count, in that file's folder.
TEST_F(SaveWatchTest, FollowsALinkToTheFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("schemes"));
    QFile file(path("schemes/real.zlk"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile::link(path("schemes/real.zlk"), path("menu.zlk")));
    EXPECT_EQ(savesAfterEach({openForWriting("schemes/real.zlk"), close(), openForWriting("schemes/other.zlk"),
                              close()}),
              QList<int>({0, 1, 1, 1}));
}
