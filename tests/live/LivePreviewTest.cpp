#include "live/LivePreview.h"
#include "live/LiveTestFiles.h"
#include "live/LiveTestServer.h"
#include "tests/support/EventStreamClient.h"
#include "tests/support/ManualClock.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A preview whose description is a text: the entry page's bytes, or none when empty.
class LivePreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.serveFolder(folder.path());
        ASSERT_TRUE(server.start());
    }
    void follow(EventStreamClient &page)
    {
        const QString path = server.addressOf(EventStreamName).path();
        ASSERT_TRUE(page.open(quint16(server.addressOf({}).port()), path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.eventStreamCount() > 0; }));
    }
    std::unique_ptr<LivePreview> preview(LivePreview::When when)
    {
        return std::make_unique<LivePreview>(
            server,
            [this]() -> std::optional<LivePages> {
                if (text.isEmpty())
                    return std::nullopt;
                return LivePages{pagesFolder,
                                 {PageFile{"~index.htm", text}, PageFile{"main.htm", "main", true}}};
            },
            when, Quiet, clock);
    }
    QString entryPage() const { return QDir(pagesFolder).filePath("~index.htm"); }
    // Lets the quiet spell that changes began run out and tells how often it wrote.
    int writesOfBurst(QSignalSpy &updates)
    {
        const qsizetype before = updates.count();
        clock.advance(Quiet);
        return int(updates.count() - before);
    }

    static constexpr std::chrono::milliseconds Quiet{100};
    ManualClock clock;

    QTemporaryDir folder;
    QString pagesFolder = folder.path();
    LiveTestServer server{nullptr};
    QByteArray text;
};
} // namespace

// A burst of changes makes one write and one reload, of the last state; the next burst another.
TEST_F(LivePreviewTest, OneWriteAndReloadPerBurst)
{
    EventStreamClient page;
    follow(page);
    const auto live = preview(LivePreview::When::WhileAPageFollows);
    QSignalSpy updates(live.get(), &LivePreview::updated);

    for (const char *typed : {"m", "me", "men", "menu"}) {
        text = typed;
        live->descriptionChanged();
    }
    EXPECT_TRUE(live->isPending());
    EXPECT_EQ(writesOfBurst(updates), 1);
    EXPECT_EQ(readAll(entryPage()), "menu");
    EXPECT_EQ(readAll(QDir(pagesFolder).filePath("main.htm")), "main");
    ASSERT_TRUE(page.waitForEvents("reload", 1));
    EXPECT_EQ(updates.first().at(0).toString(), QDir(pagesFolder).absolutePath());

    text = "menu 2";
    live->descriptionChanged();
    live->descriptionChanged();
    EXPECT_EQ(writesOfBurst(updates), 1);
    EXPECT_EQ(readAll(entryPage()), "menu 2");
    ASSERT_TRUE(page.waitForEvents("reload", 2));
    EXPECT_EQ(page.events("reload"), 2);
}

// The quiet starts afresh at every change: changes that come closer together than the quiet, for
// however long, make one write, the quiet's length after the last of them.
TEST_F(LivePreviewTest, TheQuietFollowsTheLastChange)
{
    const auto live = preview(LivePreview::When::Always);
    QSignalSpy updates(live.get(), &LivePreview::updated);
    const std::chrono::milliseconds apart = Quiet * 3 / 5;
    for (int typed = 1; typed <= 10; ++typed) {
        text = QByteArray("menu ") + QByteArray::number(typed);
        live->descriptionChanged();
        clock.advance(apart);
        ASSERT_EQ(updates.count(), 0) << "written " << (clock.now() - apart).count() << " ms into the burst";
    }
    clock.advance(Quiet - apart - std::chrono::milliseconds(1));
    EXPECT_EQ(updates.count(), 0) << "written before the quiet after the last change ran out";
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(readAll(entryPage()), "menu 10");
    clock.advance(Quiet * 10);
    EXPECT_EQ(updates.count(), 1);
}

// A change that leaves the pages as the folder holds them, or a description that gives none,
// writes nothing and reloads nothing; a companion page the user filled is kept.
TEST_F(LivePreviewTest, NoWriteWithoutANewPage)
{
    EventStreamClient page;
    follow(page);
    const auto live = preview(LivePreview::When::Always);
    QSignalSpy updates(live.get(), &LivePreview::updated);
    text = "menu";
    live->descriptionChanged();
    ASSERT_EQ(writesOfBurst(updates), 1);
    QFile main(QDir(pagesFolder).filePath("main.htm"));
    ASSERT_TRUE(main.open(QIODevice::WriteOnly));
    main.write("the user's own main page");
    main.close();

    live->descriptionChanged();
    EXPECT_EQ(writesOfBurst(updates), 0);
    text.clear();
    live->descriptionChanged();
    EXPECT_EQ(writesOfBurst(updates), 0);
    EXPECT_EQ(readAll(entryPage()), "menu");

    text = "menu 2";
    live->descriptionChanged();
    EXPECT_EQ(writesOfBurst(updates), 1);
    ASSERT_TRUE(page.waitForEvents("reload", 2));
    EXPECT_EQ(page.events("reload"), 2) << "one for each write, none for the bursts between";
    EXPECT_EQ(readAll(main.fileName()), "the user's own main page");
}

// While no page follows, the window's preview writes nothing; the change that came meanwhile is
// written, and reloaded, as soon as a page follows. The command's preview writes at once.
TEST_F(LivePreviewTest, WritesWhileAPageFollows)
{
    const auto live = preview(LivePreview::When::WhileAPageFollows);
    QSignalSpy updates(live.get(), &LivePreview::updated);
    text = "menu";
    live->descriptionChanged();
    EXPECT_EQ(writesOfBurst(updates), 0);
    EXPECT_FALSE(QFile::exists(entryPage()));

    EventStreamClient page;
    follow(page);
    ASSERT_TRUE(updates.count() == 1 || updates.wait(EventStreamClient::Patience));
    EXPECT_EQ(readAll(entryPage()), "menu");
    EXPECT_TRUE(page.waitForEvents("reload", 1));

    const auto always = preview(LivePreview::When::Always);
    QSignalSpy alwaysUpdates(always.get(), &LivePreview::updated);
    page.socket.abort();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.eventStreamCount() == 0; }));
    text = "menu 2";
    always->descriptionChanged();
    EXPECT_EQ(writesOfBurst(alwaysUpdates), 1);
    EXPECT_EQ(readAll(entryPage()), "menu 2");
}

// An entry page that cannot be written (a link stands in its place) is reported and reloads
// nothing: the page keeps showing what it showed.
TEST_F(LivePreviewTest, NoReloadWhenTheEntryPageFails)
{
    ASSERT_TRUE(QFile::link(folder.filePath("elsewhere.htm"), entryPage()));
    EventStreamClient page;
    follow(page);
    const auto live = preview(LivePreview::When::Always);
    QSignalSpy updates(live.get(), &LivePreview::updated);
    text = "menu";
    live->descriptionChanged();
    ASSERT_EQ(writesOfBurst(updates), 1);
    const auto failures = updates.first().at(1).value<QList<PageFailure>>();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.first().file, "~index.htm");
    EXPECT_FALSE(QFile::exists(folder.filePath("elsewhere.htm")));

    server.pushReload(); // a reload the preview would have sent comes before this one
    ASSERT_TRUE(page.waitForEvents("reload", 1));
    EXPECT_EQ(page.events("reload"), 1);
}

// Pages that move to another folder (the window's current one) are served from there, and the
// page reloads, even where that folder holds them as they are already.
TEST_F(LivePreviewTest, ServesTheFolderThePagesGoTo)
{
    EventStreamClient page;
    follow(page);
    const auto live = preview(LivePreview::When::Always);
    QSignalSpy updates(live.get(), &LivePreview::updated);
    QTemporaryDir other;
    text = "menu";
    live->descriptionChanged();
    ASSERT_EQ(writesOfBurst(updates), 1);
    QFile::copy(entryPage(), other.filePath("~index.htm"));
    QFile::copy(QDir(pagesFolder).filePath("main.htm"), other.filePath("main.htm"));

    pagesFolder = other.path();
    live->descriptionChanged();
    EXPECT_EQ(writesOfBurst(updates), 1);
    EXPECT_EQ(server.servedFolder(), QDir(other.path()).absolutePath());
    EXPECT_TRUE(page.waitForEvents("reload", 2));
}

// Pages made on a worker hold none of the server's answers while they are made (a page comes to
// follow meanwhile), and a change that comes meanwhile makes them again once, afterwards, so that
// the last state is written.
TEST_F(LivePreviewTest, PagesMadeOnAWorkerHoldNoAnswer)
{
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> made = 0;
    LivePreview live(
        server,
        [&]() -> std::optional<LivePages> {
            const int turn = ++made;
            if (turn == 1)
                released.wait();
            return LivePages{pagesFolder, {PageFile{"~index.htm", "turn " + QByteArray::number(turn)}}};
        },
        LivePreview::When::Always, Quiet, clock);
    live.makePagesOnAWorker();
    QSignalSpy updates(&live, &LivePreview::updated);
    live.descriptionChanged();
    clock.advance(Quiet);
    ASSERT_TRUE(QTest::qWaitFor([&] { return made == 1; }));

    EventStreamClient page;
    follow(page);
    live.descriptionChanged();
    live.descriptionChanged();
    clock.advance(Quiet);
    EXPECT_TRUE(live.isPending());
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(made, 1);

    release.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return updates.count() == 2; }, EventStreamClient::Patience));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(readAll(entryPage()), "turn 2");
    EXPECT_FALSE(live.isPending());
    EXPECT_TRUE(page.waitForEvents("reload", 2));
}

// The window's quiet: changes closer together than it (a burst of keys 10 ms apart) make one write
// of the last state; keys typed at a person's pace (80 ms apart and more) each make their own.
TEST_F(LivePreviewTest, TheWindowsQuietCoalescesABurstAndFollowsTyping)
{
    using namespace std::chrono_literals;
    static_assert(LivePreview::TypingQuiet > 10ms && LivePreview::TypingQuiet < 80ms);
    LivePreview live(
        server, [this] { return std::optional(LivePages{pagesFolder, {PageFile{"~index.htm", text}}}); },
        LivePreview::When::Always, LivePreview::TypingQuiet, clock);
    QSignalSpy updates(&live, &LivePreview::updated);
    for (const char *typed : {"b", "bu", "bur", "burs", "burst"}) {
        text = typed;
        live.descriptionChanged();
        clock.advance(10ms);
    }
    EXPECT_EQ(updates.count(), 0);
    clock.advance(LivePreview::TypingQuiet);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(readAll(entryPage()), "burst");

    for (const char *typed : {"burst!", "burst!!"}) {
        text = typed;
        live.descriptionChanged();
        clock.advance(80ms);
    }
    EXPECT_EQ(updates.count(), 3);
    EXPECT_EQ(readAll(entryPage()), "burst!!");
}
