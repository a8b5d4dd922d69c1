#include "pages/GenerationRun.h"

#include "files/BesideAndRename.h"
#include "pages/FramesetPages.h"
#include "pages/MenuPage.h"
#include "pages/ModernCompanionPages.h"
#include "pages/ModernPage.h"

#include <QDir>
#include <QFileInfo>

QString entryPageName(bool liveTest)
{
    return liveTest ? QStringLiteral("~index.htm") : QStringLiteral("index.htm");
}

namespace {
// The page the user opens. The modern page holds the menu in every layout; the classic menu page
// is "contents.htm" inside a frameset.
PageText entryPage(const MenuDescription &menu, PageStyle style, const QString &folder,
                   const PageNames &names)
{
    if (style == PageStyle::Modern)
        return modernMenuPage(menu, PictureFolder(folder), names);
    return menu.framed() ? framesetPage(menu, names) : menuPage(menu, names);
}
} // namespace

QList<PageFile> generatedPages(const MenuDescription &menu, bool liveTest, PageStyle style,
                               const QString &folder)
{
    const bool modern = style == PageStyle::Modern;
    const PageNames names = liveTest ? liveTestPageNames(folder) : PageNames();
    QList<PageFile> pages;
    if (menu.framed() && !modern)
        pages << PageFile{names.contents, menuPage(menu, names).bytes()};
    pages << PageFile{names.entry, entryPage(menu, style, folder, names).bytes()};
    if (!menu.framed())
        return pages;

    // A live test names the user's companion pages and makes only those under scratch names.
    const auto companion = [&](const QString &name, const PageText &page) {
        if (!liveTest || name.startsWith(QLatin1Char('~')))
            pages << PageFile{name, page.bytes(), !liveTest};
    };
    companion(names.main, modern ? modernMainPage() : mainPage());
    if (menu.layout == FrameLayout::ThreeFrames || menu.layout == FrameLayout::FourFrames)
        companion(names.banner, modern ? modernBannerPage() : bannerPage());
    if (menu.layout == FrameLayout::FourFrames)
        companion(names.bottom, modern ? modernBottomPage() : bottomPage());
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
