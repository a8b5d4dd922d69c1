#include "pages/GenerationRun.h"

#include "files/BesideAndRename.h"
#include "pages/FramesetPages.h"
#include "pages/MenuPage.h"
#include "pages/ModernCompanionPages.h"
#include "pages/ModernPage.h"
#include "pages/ModernScript.h"
#include "pages/ModernStyleSheet.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString entryPageName(bool liveTest)
{
    return liveTest ? QStringLiteral("~index.htm") : QStringLiteral("index.htm");
}

QStringList pageNames(FrameLayout layout, bool liveTest, PageStyle style)
{
    const bool framed = layout != FrameLayout::NoFrames;
    const PageNames classic;
    QStringList names;
    if (framed && style == PageStyle::Classic)
        names << classic.contents;
    names << classic.entry;
    if (framed)
        names << classic.main;
    if (layout == FrameLayout::ThreeFrames || layout == FrameLayout::FourFrames)
        names << classic.banner;
    if (layout == FrameLayout::FourFrames)
        names << classic.bottom;
    if (style == PageStyle::Modern)
        names << classic.style << classic.script << classic.blank;
    if (liveTest)
        std::transform(names.begin(), names.end(), names.begin(), scratchName);
    return names;
}

namespace {
// One page of the run by its classic name, written under the name names gives it. The modern
// page holds the menu in every layout; the classic menu page is "contents.htm" inside a frameset.
// The companion pages of a normal run hold the user's own content once they exist; the modern
// pages' style sheet, script and blank picture are the run's own.
PageFile page(const QString &classic, const PageNames &names, const MenuDescription &menu, bool liveTest,
              PageStyle style, const QString &folder)
{
    const bool modern = style == PageStyle::Modern;
    const QString name = names.of(classic);
    if (classic == PageNames().entry) {
        if (modern)
            return {name, modernMenuPage(menu, PictureFolder(folder), names).bytes()};
        return {name, (menu.framed() ? framesetPage(menu, names) : menuPage(menu, names)).bytes()};
    }
    if (classic == PageNames().contents)
        return {name, menuPage(menu, names).bytes()};
    if (classic == PageNames().style)
        return {name, modernStyleSheet(menu, PictureFolder(folder)).bytes()};
    if (classic == PageNames().script)
        return {name, modernScript(menu).bytes()};
    if (classic == PageNames().blank)
        return {name, blankPicture()};
    if (classic == PageNames().main)
        return {name, (modern ? modernMainPage(names) : mainPage()).bytes(), !liveTest};
    if (classic == PageNames().banner)
        return {name, (modern ? modernBannerPage(names) : bannerPage()).bytes(), !liveTest};
    return {name, (modern ? modernBottomPage(names) : bottomPage()).bytes(), !liveTest};
}
} // namespace

QList<PageFile> generatedPages(const MenuDescription &menu, bool liveTest, PageStyle style,
                               const QString &folder)
{
    const PageNames names = liveTest ? liveTestPageNames(folder) : PageNames();
    QList<PageFile> pages;
    for (const QString &classic : pageNames(menu.layout, false, style)) {
        // A live test names the user's companion pages as they are and writes only those it makes.
        if (liveTest && !names.of(classic).startsWith(QLatin1Char('~')))
            continue;
        pages << page(classic, names, menu, liveTest, style, folder);
    }
    return pages;
}

namespace {
const QString FolderGone = QStringLiteral("The folder no longer exists");

// The folder in full; empty for a current folder that no longer exists, which has no path.
QString folderPath(const QString &folder)
{
    return folder.isEmpty() ? QDir::currentPath() : QFileInfo(folder).absoluteFilePath();
}

// The entry page goes in last, so that it never names a page of this run that is not in place.
QList<qsizetype> placingOrder(const QList<PageFile> &pages)
{
    QList<qsizetype> order;
    for (qsizetype k = 0; k < pages.size(); ++k) {
        if (pages[k].name != entryPageName(false) && pages[k].name != entryPageName(true))
            order << k;
    }
    for (qsizetype k = 0; k < pages.size(); ++k) {
        if (!order.contains(k))
            order << k;
    }
    return order;
}
} // namespace

QList<PageFailure> writePages(const QString &folder, const QList<PageFile> &pages)
{
    QList<PageFailure> failures;
    const QString into = folderPath(folder);
    // An empty path opens nothing.
    const OpenFolder pagesFolder(into);
    QList<OpenFolder::Beside> written(pages.size());
    QList<bool> kept(pages.size(), false);
    for (qsizetype k = 0; k < pages.size(); ++k) {
        const PageFile &page = pages[k];
        const QString path = pagesFolder.pathOf(page.name);
        if (!pagesFolder.isOpen()) {
            failures << PageFailure{page.name, path, FolderGone};
            continue;
        }
        // A page or a link counts as the user's own; a folder in its place is a failure to report.
        kept[k] = page.keepExisting && pagesFolder.holdsFileOrLink(page.name);
        if (kept[k])
            continue;
        if (const std::optional<QString> reason = pagesFolder.writeBeside(page.name, page.bytes, written[k]))
            failures << PageFailure{page.name, path, *reason};
    }

    // Together or not at all: a failure leaves every old page as it was.
    const auto takeAllBack = [&] {
        for (qsizetype k = 0; k < pages.size(); ++k) {
            if (!kept[k])
                pagesFolder.takeBack(written[k]);
        }
    };
    if (!failures.isEmpty()) {
        takeAllBack();
        return failures;
    }
    for (const qsizetype k : placingOrder(pages)) {
        if (kept[k])
            continue;
        if (const std::optional<QString> reason = pagesFolder.putInPlace(written[k])) {
            takeAllBack();
            return {PageFailure{pages[k].name, pagesFolder.pathOf(pages[k].name), *reason}};
        }
    }
    for (qsizetype k = 0; k < pages.size(); ++k) {
        if (!kept[k])
            pagesFolder.finish(written[k]);
    }
    return failures;
}

bool entryPageWritten(const QList<PageFailure> &failures, bool liveTest)
{
    const QString entryPage = entryPageName(liveTest);
    return std::none_of(failures.begin(), failures.end(),
                        [&](const PageFailure &failure) { return failure.file == entryPage; });
}

QString failureReport(const QList<PageFailure> &failures)
{
    QStringList lines{QStringLiteral("These pages could not be written:")};
    for (const PageFailure &failure : failures)
        lines << failure.path + QStringLiteral(": ") + failure.reason;
    lines << QStringLiteral("No page was replaced.");
    return lines.join(QLatin1Char('\n'));
}
