#include "check/WatchedFolderFacts.h"
#include "check/LookAhead.h"
#include "check/PageCheck.h"
#include "check/ReadFolderFacts.h"
#include "check/RememberedCheck.h"
#include "tests/check/CheckFixture.h"
#include "tests/check/FolderWatchDoubles.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void rename(const QString &from, const QString &to)
{
    ASSERT_EQ(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0)
        << from.toStdString();
}

// 90x34 where the fixture's mouse-over picture is 88x31, and of 2 KB where it is 1.
QByteArray otherPicture()
{
    return gifPicture({90, 34}) + QByteArray(1024, '\0');
}

struct Change {
    const char *title;
    std::function<void(CheckFixture &)> fixture; // the menu and files of the first check
    std::function<void(const QDir &)> prepare;   // on disk, before the first check
    std::function<void(const QDir &)> change;    // on disk, between the checks
};

QList<Change> changes()
{
    const auto none = [](auto &) {};
    const auto overIn = [](const QString &folder) {
        return [folder](CheckFixture &f) {
            f.rename("home-over.gif", folder + "/home-over.gif");
            f.set(ButtonField::Mouse_Over, folder + "/home-over.gif");
        };
    };
    return {
        {"a picture created", [](CheckFixture &f) { f.files.remove("home-over.gif"); }, none,
         [](const QDir &d) {
             write(d.filePath("home-over.gif"), gifPicture({88, 31}));
         }},
        {"a picture created among many other files", [](CheckFixture &f) { f.files.remove("home-over.gif"); },
         none,
         [](const QDir &d) {
             for (int k = 0; k < 100; ++k)
                 write(d.filePath(QString("other%1.gif").arg(k)), gifPicture({88, 31}));
             write(d.filePath("home-over.gif"), gifPicture({88, 31}));
         }},
        {"a picture deleted", none, none, [](const QDir &d) { QFile::remove(d.filePath("home-over.gif")); }},
        {"a picture renamed into place over the old one", none, none,
         [](const QDir &d) {
             write(d.filePath(".saving.gif"), otherPicture());
             rename(d.filePath(".saving.gif"), d.filePath("home-over.gif"));
         }},
        {"a picture renamed into place where none was",
         [](CheckFixture &f) { f.files.remove("home-over.gif"); }, none,
         [](const QDir &d) {
             write(d.filePath("elsewhere/home-over.gif"), otherPicture());
             rename(d.filePath("elsewhere/home-over.gif"), d.filePath("home-over.gif"));
         }},
        {"a picture rewritten in place, another size", none, none,
         [](const QDir &d) { write(d.filePath("home-over.gif"), otherPicture()); }},
        {"a picture renamed into another letter case", none, none,
         [](const QDir &d) { rename(d.filePath("home.gif"), d.filePath("Home.gif")); }},
        {"the first of two spellings in another case removed",
         [](CheckFixture &f) {
             f.rename("home.gif", "Home.gif");
             f.files.insert("HOME.gif", gifPicture({88, 31}));
         },
         none, [](const QDir &d) { QFile::remove(d.filePath("HOME.gif")); }},
        {"the picture's folder renamed and another put at its path", overIn("art"), none,
         [](const QDir &d) {
             rename(d.filePath("art"), d.filePath("old-art"));
             write(d.filePath("art/home-over.gif"), otherPicture());
         }},
        {"a folder on the picture's way renamed and another put at its path", overIn("site/art"), none,
         [](const QDir &d) {
             rename(d.filePath("site"), d.filePath("old-site"));
             write(d.filePath("site/art/home-over.gif"), otherPicture());
         }},
        {"a picture behind a link, rewritten where it lies", none,
         [](const QDir &d) {
             QDir().mkpath(d.filePath("kept"));
             rename(d.filePath("home-over.gif"), d.filePath("kept/home-over.gif"));
             ASSERT_EQ(
                 ::symlink("kept/home-over.gif", QFile::encodeName(d.filePath("home-over.gif")).constData()),
                 0);
         },
         [](const QDir &d) { write(d.filePath("kept/home-over.gif"), otherPicture()); }},
        {"a picture of two names, rewritten through the other", none,
         [](const QDir &d) {
             QDir().mkpath(d.filePath("kept"));
             ASSERT_EQ(::link(QFile::encodeName(d.filePath("home-over.gif")).constData(),
                              QFile::encodeName(d.filePath("kept/home-over.gif")).constData()),
                       0);
         },
         [](const QDir &d) { write(d.filePath("kept/home-over.gif"), otherPicture()); }},
    };
}

// Each kind of change under each watch: the menu and options of its first check, and the change.
void forEveryChange(const std::function<void(FolderWatch &, const MenuDescription &, const CheckOptions &,
                                             const std::function<void()> &)> &test)
{
    EveryFolderWatch watches;
    for (const auto &[watchName, watch] : watches.named()) {
        SCOPED_TRACE(watchName);
        for (const Change &row : changes()) {
            SCOPED_TRACE(row.title);
            CheckFixture fixture = cleanFixture();
            row.fixture(fixture);
            QTemporaryDir dir;
            fixture.writeInto(dir.path());
            row.prepare(QDir(dir.path()));
            test(*watch, fixture.menu, CheckOptions{dir.path(), false},
                 [&] { row.change(QDir(dir.path())); });
        }
    }
}
} // namespace

// After each kind of change the next check sees it at once, with no wait and no turn of an
// event loop between: with the kernel's notices, without a watch, and when every notice is lost.
TEST(WatchedFolderFacts, NextCheckSeesEveryKindOfChange)
{
    forEveryChange([](FolderWatch &watch, const MenuDescription &menu, const CheckOptions &options,
                      const std::function<void()> &change) {
        WatchedFolderFacts facts(watch);
        const CheckReport before = checkMenu(menu, options, facts);
        ASSERT_EQ(before, checkMenu(menu, options));

        change();
        const CheckReport after = checkMenu(menu, options);
        ASSERT_NE(after, before) << "the change shows in no finding";
        EXPECT_EQ(checkMenu(menu, options, facts), after);
    });
}

// The window's check, which gives its last report again while nothing has changed, gives after
// each kind of change what a check that reads everything gives.
TEST(RememberedCheck, SeesEveryKindOfChange)
{
    forEveryChange([](FolderWatch &watch, const MenuDescription &menu, const CheckOptions &options,
                      const std::function<void()> &change) {
        WatchedFolderFacts facts(watch);
        RememberedCheck remembered(facts);
        const CheckReport before = remembered.check(menu, options);
        ASSERT_EQ(remembered.check(menu, options), before);

        change();
        const CheckReport after = checkMenu(menu, options);
        ASSERT_NE(after, before) << "the change shows in no finding";
        EXPECT_EQ(remembered.check(menu, options), after);
    });
}

// What the facts know they give again without reading: with no notice, a change stays unseen.
TEST(WatchedFolderFacts, KeepWhatNoNoticeChanged)
{
    QTemporaryDir dir;
    const CheckFixture fixture = cleanFixture();
    fixture.writeInto(dir.path());
    SilentFolderWatch silent;
    WatchedFolderFacts facts(silent);
    const CheckOptions options{dir.path(), false};
    const CheckReport first = checkMenu(fixture.menu, options, facts);

    QFile::remove(dir.filePath("home-over.gif"));
    write(dir.filePath("home.gif"), otherPicture());
    ASSERT_NE(checkMenu(fixture.menu, options), first);
    EXPECT_EQ(checkMenu(fixture.menu, options, facts), first);
}

namespace {
// The pictures looked at through the facts it passes on, by name.
class RecordingFacts final : public FolderFacts
{
public:
    explicit RecordingFacts(FolderFacts &facts) : m_facts(facts) {}
    void beginCheck() override
    {
        ++checks;
        m_facts.beginCheck();
    }
    void endCheck() override { m_facts.endCheck(); }
    void refresh() override { m_facts.refresh(); }
    std::optional<quint64> changeCount() const override { return m_facts.changeCount(); }
    const FolderListing &listing(const QString &folder) override { return m_facts.listing(folder); }
    const PictureFile &picture(const QString &folder, const QString &name) override
    {
        pictures.insert(name);
        return m_facts.picture(folder, name);
    }

    QSet<QString> pictures;
    int checks = 0;

private:
    FolderFacts &m_facts;
};
} // namespace

// Nothing changed, no check runs; another description or other options, and one does.
TEST(RememberedCheck, ChecksAgainOnlyWhatDiffers)
{
    QTemporaryDir dir;
    CheckFixture fixture = cleanFixture();
    fixture.writeInto(dir.path());
    KernelFolderWatch watch;
    WatchedFolderFacts watched(watch);
    RecordingFacts facts(watched);
    RememberedCheck remembered(facts);
    const CheckOptions options{dir.path(), false};

    const CheckReport first = remembered.check(fixture.menu, options);
    EXPECT_EQ(remembered.check(fixture.menu, options), first);
    EXPECT_EQ(facts.checks, 1);

    fixture.set(ButtonField::Mouse_Over, "missing.gif");
    EXPECT_NE(remembered.check(fixture.menu, options), first);
    EXPECT_EQ(facts.checks, 2);
    remembered.check(fixture.menu, CheckOptions{dir.path(), true});
    EXPECT_EQ(facts.checks, 3);

    // Read anew at every check, behind a link a picture keeps the check running.
    ASSERT_TRUE(QFile::rename(dir.filePath("home.gif"), dir.filePath("kept.gif")));
    ASSERT_TRUE(QFile::link("kept.gif", dir.filePath("home.gif")));
    remembered.check(fixture.menu, options);
    remembered.check(fixture.menu, options);
    EXPECT_EQ(facts.checks, 5);
}

namespace {
// "Home" and "News", each with its own four pictures, in the current directory.
CheckFixture twoButtonsIn(const QString &folder)
{
    CheckFixture fixture = cleanFixture();
    fixture.menu.names << "News";
    fixture.menu.table.setEntry(1, fixture.menu.table.entry(0));
    const QStringList news{"news.gif", "news-over.gif", "news-click.gif", "news-light.gif"};
    for (int field = 0; field < news.size(); ++field) {
        fixture.set(AllButtonFields[field], news[field], 1);
        fixture.files.insert(news[field], gifPicture({88, 31}));
    }
    fixture.files.insert("news-wide.gif", gifPicture({100, 31}));
    fixture.writeInto(folder);
    return fixture;
}
} // namespace

// Once the event loop is idle, many changes make one look, at the pictures of the buttons that
// changed since the last.
TEST(LookAhead, LooksAtWhatChangedOnceIdle)
{
    QTemporaryDir dir;
    CurrentDirectoryGuard guard(dir.path());
    MenuDescription menu = twoButtonsIn(dir.path()).menu;
    ReadFolderFacts read;
    RecordingFacts facts(read);
    LookAhead ahead(facts, [&] { return menu; });
    ahead.descriptionChanged();
    ahead.descriptionChanged();
    EXPECT_TRUE(facts.pictures.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !facts.pictures.isEmpty(); }));
    EXPECT_EQ(facts.checks, 1);
    EXPECT_TRUE(facts.pictures.contains("home.gif"));
    EXPECT_TRUE(facts.pictures.contains("news-light.gif"));

    facts.pictures.clear();
    menu.table.setValue(1, ButtonField::Mouse_Over, "news-wide.gif");
    ahead.descriptionChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !facts.pictures.isEmpty(); }));
    EXPECT_TRUE(facts.pictures.contains("news-wide.gif"));
    EXPECT_FALSE(facts.pictures.contains("home.gif"));
}

// A new button names nothing, so a window that opens on one reads nothing of its folder.
TEST(LookAhead, LooksAtNothingForButtonsThatNameNothing)
{
    QTemporaryDir dir;
    CurrentDirectoryGuard guard(dir.path());
    MenuDescription menu;
    menu.names << "New Button";
    ReadFolderFacts read;
    RecordingFacts facts(read);
    LookAhead ahead(facts, [&] { return menu; });
    ahead.descriptionChanged();
    QCoreApplication::processEvents(); // its zero timer's turn
    EXPECT_EQ(facts.checks, 0);

    menu.table.setValue(0, ButtonField::Link_To, "news.htm");
    ahead.descriptionChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return facts.checks == 1; }));
}

// What the look found, the next check knows: gone from the disk unseen, it is still there.
TEST(LookAhead, NextCheckKnowsWhatTheLookFound)
{
    QTemporaryDir dir;
    CurrentDirectoryGuard guard(dir.path());
    const MenuDescription menu = twoButtonsIn(dir.path()).menu;
    SilentFolderWatch silent;
    WatchedFolderFacts facts(silent);
    LookAhead ahead(facts, [&] { return menu; });
    ahead.descriptionChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.watches > 0; }));

    QFile::remove(dir.filePath("home-over.gif"));
    EXPECT_EQ(checkMenu(menu, CheckOptions{}, facts).findings, QList<CheckFinding>{});
}
