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

QStringList pageNames(FrameLayout layout, bool liveTest, PageStyle style)
{
    const bool framed = layout != FrameLayout::NoFrames;
    QStringList names;
    if (framed && style == PageStyle::Classic)
        names << QStringLiteral("contents.htm");
    names << entryPageName(liveTest);
    if (!framed)
        return names;
    names << QStringLiteral("main.htm");
    if (layout == FrameLayout::ThreeFrames || layout == FrameLayout::FourFrames)
        names << QStringLiteral("banner.htm");
    if (layout == FrameLayout::FourFrames)
        names << QStringLiteral("bottom.htm");
    return names;
}

namespace {
// One page of the run by its name. The modern page holds the menu in every layout; the classic
// menu page is "contents.htm" inside a frameset. The companion pages hold the user's own content
// once they exist.
PageFile page(const QString &name, const MenuDescription &menu, bool liveTest, PageStyle style,
              const QString &folder)
{
    const bool modern = style == PageStyle::Modern;
    if (name == entryPageName(liveTest)) {
        if (modern)
            return {name, modernMenuPage(menu, PictureFolder(folder)).bytes()};
        return {name, (menu.framed() ? framesetPage(menu) : menuPage(menu)).bytes()};
    }
    if (name == QLatin1String("contents.htm"))
        return {name, menuPage(menu).bytes()};
    if (name == QLatin1String("main.htm"))
        return {name, (modern ? modernMainPage() : mainPage()).bytes(), true};
    if (name == QLatin1String("banner.htm"))
        return {name, (modern ? modernBannerPage() : bannerPage()).bytes(), true};
    return {name, (modern ? modernBottomPage() : bottomPage()).bytes(), true};
}
} // namespace

QList<PageFile> generatedPages(const MenuDescription &menu, bool liveTest, PageStyle style,
                               const QString &folder)
{
    QList<PageFile> pages;
    for (const QString &name : pageNames(menu.layout, liveTest, style))
        pages << page(name, menu, liveTest, style, folder);
    return pages;
}

namespace {
const QString FolderGone = QStringLiteral("The folder no longer exists");

// The folder in full; empty for a current folder that no longer exists, which has no path.
QString folderPath(const QString &folder)
{
    return folder.isEmpty() ? QDir::currentPath() : QFileInfo(folder).absoluteFilePath();
}
} // namespace

QList<PageFailure> writePages(const QString &folder, const QList<PageFile> &pages)
{
    QList<PageFailure> failures;
    const QString into = folderPath(folder);
    // An empty path opens nothing.
    const OpenFolder pagesFolder(into);
    for (const PageFile &page : pages) {
        const QString path = pagesFolder.pathOf(page.name);
        if (!pagesFolder.isOpen()) {
            failures << PageFailure{page.name, path, FolderGone};
            continue;
        }
        // A page or a link counts as the user's own; a folder in its place is a failure to report.
        if (page.keepExisting && pagesFolder.holdsFileOrLink(page.name))
            continue;
        if (const std::optional<QString> reason = pagesFolder.writeBesideAndRename(page.name, page.bytes))
            failures << PageFailure{page.name, path, *reason};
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
    return lines.join(QLatin1Char('\n'));
}
