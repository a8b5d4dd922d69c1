#include "pages/ModernCompanionPages.h"

#include "pages/ModernHead.h"

namespace {
PageText companionPage(const QString &title, bool credited, const QStringList &moreHead)
{
    PageText page;
    appendModernHeadStart(page, credited);
    page << QStringLiteral("<title>") + title + QStringLiteral("</title>");
    for (const QString &line : moreHead)
        page << line;
    page << QStringLiteral("</head>") << QStringLiteral("<body>") << QStringLiteral("</body>")
         << QStringLiteral("</html>");
    return page;
}

// The banner and bottom regions never scroll, and their links open in main, as the menu's do.
PageText edgePage(const QString &title)
{
    return companionPage(
        title, false,
        {QStringLiteral("<base target=") + Q + QStringLiteral("main") + Q + QStringLiteral(">"),
         QStringLiteral("<style>html { overflow: hidden }</style>")});
}
} // namespace

PageText modernMainPage()
{
    return companionPage(QStringLiteral("Main Page"), true, {});
}

PageText modernBannerPage()
{
    return edgePage(QStringLiteral("Banner Page"));
}

PageText modernBottomPage()
{
    return edgePage(QStringLiteral("Bottom Page"));
}
