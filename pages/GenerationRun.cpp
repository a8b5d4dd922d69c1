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
PageText entryPage(const MenuDescription &menu, PageStyle style, const QString &folder)
{
    if (style == PageStyle::Modern)
        return modernMenuPage(menu, PictureFolder(folder));
    return menu.framed() ? framesetPage(menu) : menuPage(menu);
}
} // namespace

QList<PageFile> generatedPages(const MenuDescription &menu, bool liveTest, PageStyle style,
                               const QString &folder)
{
    const bool modern = style == PageStyle::Modern;
    QList<PageFile> pages;
    if (menu.framed() && !modern)
        pages << PageFile{QStringLiteral("contents.htm"), menuPage(menu).bytes()};
    pages << PageFile{entryPageName(liveTest), entryPage(menu, style, folder).bytes()};
    if (!menu.framed())
        return pages;

    pages << PageFile{QStringLiteral("main.htm"), (modern ? modernMainPage() : mainPage()).bytes(), true};
    if (menu.layout == FrameLayout::ThreeFrames || menu.layout == FrameLayout::FourFrames)
        pages << PageFile{QStringLiteral("banner.htm"), (modern ? modernBannerPage() : bannerPage()).bytes(),
                          true};
    if (menu.layout == FrameLayout::FourFrames)
        pages << PageFile{QStringLiteral("bottom.htm"), (modern ? modernBottomPage() : bottomPage()).bytes(),
                          true};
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
