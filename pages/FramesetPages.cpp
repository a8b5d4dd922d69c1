/*
 * Builds the frameset page that divides the window among the menu, main, banner and bottom pages,
 * and the near-empty pages for the frames other than the menu's. framesetPage writes the credits
 * and the head, lets appendFrames add the frame lines for the menu's layout, and closes what is
 * still open. The small line builders return text without touching a page, so the order of the
 * frames is decided in appendFrames alone.
 */
#include "pages/FramesetPages.h"

#include "pages/Credits.h"
#include "pages/MenuColumnWidth.h"

namespace {
QString frameLine(const QString &indent, const QString &name, const QString &tail)
{
    return indent + QStringLiteral("<frame name=") + Q + name + Q + tail + QStringLiteral(">");
}

// The menu page and the banner and bottom pages name contents as their base target, so this
// frame's name must stay the same as theirs.
QString contentsLine(const QString &page)
{
    return frameLine(QStringLiteral("     "), QStringLiteral("contents"),
                     QStringLiteral(" target=") + Q + QStringLiteral("main") + Q + QStringLiteral(" src=") +
                         Q + page + Q + QStringLiteral(" scrolling=") + Q + QStringLiteral("auto") + Q);
}

QString mainLine(const QString &page)
{
    return frameLine(QStringLiteral("     "), QStringLiteral("main"),
                     QStringLiteral(" src=") + Q + page + Q + QStringLiteral(" scrolling=") + Q +
                         QStringLiteral("auto") + Q);
}

// The banner and bottom frames: fixed, their links opening in the menu's frame.
QString edgeLine(const QString &name, const QString &page)
{
    return frameLine(QString(), name,
                     QStringLiteral(" scrolling=") + Q + QStringLiteral("no") + Q +
                         QStringLiteral(" noresize target=") + Q + QStringLiteral("contents") + Q +
                         QStringLiteral(" src=") + Q + page + Q);
}

QString framesetLine(const QString &indent, const QString &division, const QString &sizes)
{
    return indent + QStringLiteral("<frameset ") + division + QStringLiteral("=") + Q + sizes + Q +
           QStringLiteral(">");
}

void appendFrames(PageText &page, const MenuDescription &menu, const PageNames &names)
{
    // The star gives the main frame the rest: a first button 100 wide, in a menu without submenus,
    // makes 125,*.
    const QString columns = menuColumnWidth(menu.table, menu.vertical) + QStringLiteral(",*");
    const QString cols = QStringLiteral("cols");
    if (menu.layout == FrameLayout::TwoFrames) {
        page << framesetLine(QString(), cols, columns) << contentsLine(names.contents)
             << mainLine(names.main);
        return;
    }
    // A layout other than two or four frames comes out as three; generatedPages asks for a
    // frameset page only when menu.framed() holds.
    const bool four = menu.layout == FrameLayout::FourFrames;
    // The rows hold the banner, a nested frameset of columns and, with four frames, the bottom.
    // The nested one is closed before the bottom frame is added, or that frame would land among
    // the columns.
    page << framesetLine(QString(), QStringLiteral("rows"),
                         four ? QStringLiteral("64,*,64") : QStringLiteral("64,*"))
         << edgeLine(QStringLiteral("banner"), names.banner)
         << framesetLine(QStringLiteral("     "), cols, columns) << contentsLine(names.contents)
         << mainLine(names.main) << QStringLiteral("</frameset>");
    if (four)
        page << edgeLine(QStringLiteral("bottom"), names.bottom);
}

QString noBorderLine()
{
    return QStringLiteral("<meta name=") + Q + QStringLiteral("Microsoft Border") + Q +
           QStringLiteral(" content=") + Q + QStringLiteral("none") + Q + QStringLiteral(">");
}

// The title is written unescaped, so it must stay fixed text, as both callers pass it.
PageText edgePage(const QString &title)
{
    PageText page;
    page << QStringLiteral("<html>") << QStringLiteral("<head>")
         << QStringLiteral("<title>") + title + QStringLiteral("</title>") << noBorderLine()
         << QStringLiteral("<base target=") + Q + QStringLiteral("contents") + Q + QStringLiteral(">")
         << QStringLiteral("</head>") << QStringLiteral("<body>") << QStringLiteral("</body>")
         << QStringLiteral("</html>");
    return page;
}
} // namespace

PageText framesetPage(const MenuDescription &menu, const PageNames &names)
{
    PageText page;
    page << Credits::createdWithLine() << Credits::byLine();
    page.blank();
    page << QStringLiteral("<html>") << QStringLiteral("<head>") << Credits::titleLine(menu.title)
         << QStringLiteral("</head>");
    appendFrames(page, menu, names);
    // The noframes part stands inside the outer frameset, which appendFrames leaves open in every
    // layout and the last frameset tag here closes.
    page << QStringLiteral("<noframes>") << QStringLiteral("<body>")
         << QStringLiteral("<p>This page uses frames, but your browser doesn't support them.</p>")
         << QStringLiteral("</body>") << QStringLiteral("</noframes>") << QStringLiteral("</frameset>")
         << QStringLiteral("</html>");
    return page;
}

PageText mainPage()
{
    PageText page;
    page << QStringLiteral("<html>") << Credits::createdWithLine() << Credits::byLine()
         << QStringLiteral("<head>") << QStringLiteral("<title>Contents Page</title>") << noBorderLine()
         << QStringLiteral("</head>") << QStringLiteral("<body>") << QStringLiteral("</body>")
         << QStringLiteral("</html>");
    return page;
}

PageText bannerPage()
{
    return edgePage(QStringLiteral("Banner Page"));
}

PageText bottomPage()
{
    return edgePage(QStringLiteral("Bottom Page"));
}
