#include "pages/ModernPage.h"

#include "pages/Credits.h"
#include "pages/ModernEscaping.h"
#include "pages/ModernHead.h"
#include "pages/ModernMarkup.h"

namespace {
// Main is the skip link's target; the banner and bottom pages hold nothing to reach by Tab, and a
// stop there would show no focus.
QString region(const QString &name, const QString &title, const QString &page)
{
    const QString stop = name == QStringLiteral("main") ? QStringLiteral(" id=") + Q + name + Q
                                                         : QStringLiteral(" tabindex=") + Q + QStringLiteral("-1") + Q;
    return QStringLiteral("<iframe name=") + Q + name + Q + stop + QStringLiteral(" title=") + Q + title + Q +
           QStringLiteral(" src=") + Q + page + Q + QStringLiteral("></iframe>");
}

// The page's own title, or its file's; "Menu" for a page without either.
QString headingLine(const MenuDescription &menu)
{
    const QString text = !menu.title.isEmpty()       ? menu.title
                         : !menu.fileTitle.isEmpty() ? menu.fileTitle
                                                     : QStringLiteral("Menu");
    return QStringLiteral("<h1 class=") + Q + QStringLiteral("heading") + Q + QStringLiteral(">") +
           htmlAttribute(text) + QStringLiteral("</h1>");
}

QString skipLink(const MenuDescription &menu)
{
    return QStringLiteral("<a class=") + Q + QStringLiteral("skip") + Q + QStringLiteral(" href=") + Q +
           (menu.framed() ? QStringLiteral("#main") : QStringLiteral("#content")) + Q +
           QStringLiteral(">Skip to content</a>");
}

} // namespace

PageText modernMenuPage(const MenuDescription &menu, const PictureFolder &pictures, const PageNames &names)
{
    PageText page;
    appendModernHeadStart(page, true, names, menu);
    // A document's page without a title of its own is named after its file.
    page << Credits::titleLine(menu.title.isEmpty() ? menu.fileTitle : menu.title);
    if (!menu.description.isEmpty())
        page << QStringLiteral("<meta name=") + Q + QStringLiteral("description") + Q + QStringLiteral(" content=") +
                    Q + htmlAttribute(menu.description) + Q + QStringLiteral(">");
    page << QStringLiteral("</head>")
         << QStringLiteral("<body class=") + Q + QStringLiteral("menu-page") + Q + QStringLiteral(">")
         << skipLink(menu);
    if (menu.layout == FrameLayout::ThreeFrames || menu.layout == FrameLayout::FourFrames)
        page << region(QStringLiteral("banner"), QStringLiteral("Banner"), names.banner);
    appendModernMenu(page, menu, pictures, names);
    // The main region holds the page's heading, for screen readers, and where the skip link lands:
    // the main page's region, or nothing more.
    page << QStringLiteral("<main>") + headingLine(menu) +
                (menu.framed() ? region(QStringLiteral("main"), QStringLiteral("Main"), names.main)
                               : QStringLiteral("<div id=") + Q + QStringLiteral("content") + Q +
                                     QStringLiteral(" tabindex=") + Q + QStringLiteral("-1") + Q +
                                     QStringLiteral("></div>")) +
                QStringLiteral("</main>");
    if (menu.layout == FrameLayout::FourFrames)
        page << region(QStringLiteral("bottom"), QStringLiteral("Bottom"), names.bottom);
    page << QStringLiteral("<script src=") + Q + htmlAttribute(urlText(names.script)) + Q +
                QStringLiteral("></script>");
    page << QStringLiteral("</body>") << QStringLiteral("</html>");
    return page;
}
