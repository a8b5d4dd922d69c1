/*
 * Turns a menu into a list of named pages in memory, then writes that list into a folder.
 * generatedPages decides the names and which pages may be replaced; writePages takes the list in
 * order and collects failures, which failureReport turns into one message. An empty failure list
 * means that each page was written or deliberately kept.
 */
#include "generator/GenerationRun.h"

#include "desktop/WholeFileCommit.h"
#include "generator/FramesetPages.h"
#include "generator/MenuPage.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

// The live test has an entry name of its own, so it leaves a real index.htm alone.
QString entryPageName(bool liveTest)
{
    return liveTest ? QStringLiteral("~index.htm") : QStringLiteral("index.htm");
}

QList<PageFile> generatedPages(const MenuDescription &menu, bool liveTest)
{
    if (!menu.framed())
        return {PageFile{entryPageName(liveTest), menuPage(menu).bytes()}};

    // The menu moves to contents.htm here, as the entry name goes to the frameset. The trailing
    // true marks starter pages that the user may fill in: they are written once and then kept. Two
    // frames give three pages, three frames add the banner for four, and four frames add the
    // bottom for five.
    QList<PageFile> pages{
        PageFile{QStringLiteral("contents.htm"), menuPage(menu).bytes()},
        PageFile{entryPageName(liveTest), framesetPage(menu).bytes()},
        PageFile{QStringLiteral("main.htm"), mainPage().bytes(), true},
    };
    if (menu.layout == FrameLayout::ThreeFrames || menu.layout == FrameLayout::FourFrames)
        pages << PageFile{QStringLiteral("banner.htm"), bannerPage().bytes(), true};
    if (menu.layout == FrameLayout::FourFrames)
        pages << PageFile{QStringLiteral("bottom.htm"), bottomPage().bytes(), true};
    return pages;
}

namespace {
// An empty folder leaves the bare name, which resolves against the current folder.
QString pathIn(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

// Returns the reason for a failure, or none on success. The link test comes before the file is
// opened, so a link in the way is reported and not written through.
std::optional<QString> writePage(const QString &path, const QByteArray &bytes)
{
    if (std::optional<QString> link = linkInTheWay(path))
        return link;
    QSaveFile file(path);
    if (!openForWholeWrite(file))
        return file.errorString();
    return commitWhole(file, bytes);
}
} // namespace

QList<PageFailure> writePages(const QString &folder, const QList<PageFile> &pages)
{
    QList<PageFailure> failures;
    // A failure does not end the loop; the later pages are still tried.
    for (const PageFile &page : pages) {
        const QString path = pathIn(folder, page.name);
        // isFile() follows links, so a link whose target is gone needs the isSymLink() test to
        // count as existing.
        const QFileInfo existing(path);
        // A page or a link counts as the user's own; a folder in its place is a failure to report.
        if (page.keepExisting && (existing.isFile() || existing.isSymLink()))
            continue;
        if (const std::optional<QString> reason = writePage(path, page.bytes))
            failures << PageFailure{page.name, *reason};
    }
    return failures;
}

// The heading, then one "name: reason" line per failure, with no line feed at the end: two
// failures give three lines.
QString failureReport(const QList<PageFailure> &failures)
{
    QStringList lines{QStringLiteral("These pages could not be written:")};
    for (const PageFailure &failure : failures)
        lines << failure.file + QStringLiteral(": ") + failure.reason;
    return lines.join(QLatin1Char('\n'));
}
