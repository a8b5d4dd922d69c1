/*
 * Builds the modern main, banner and bottom pages, which differ only in title, credit, extra head
 * line and body tag, and the blank picture.
 */
#include "pages/ModernCompanionPages.h"

#include "pages/ModernHead.h"

namespace {
// body is the opening body tag alone, since the closing tag is written here; title goes in
// unescaped and is fixed text for all three pages.
PageText companionPage(const QString &title, bool credited, const PageNames &names, const QString &moreHead,
                       const QString &body)
{
    PageText page;
    appendModernHeadStart(page, credited, names);
    page << QStringLiteral("<title>") + title + QStringLiteral("</title>");
    if (!moreHead.isEmpty())
        page << moreHead;
    page << QStringLiteral("</head>") << body << QStringLiteral("</body>") << QStringLiteral("</html>");
    return page;
}

// The banner and bottom regions never scroll (the style sheet's .edge), and their links open in
// main, as the menu's do.
PageText edgePage(const QString &title, const PageNames &names)
{
    return companionPage(
        title, false, names,
        QStringLiteral("<base target=") + Q + QStringLiteral("main") + Q + QStringLiteral(">"),
        QStringLiteral("<body class=") + Q + QStringLiteral("edge") + Q + QStringLiteral(">"));
}
} // namespace

PageText modernMainPage(const PageNames &names)
{
    return companionPage(QStringLiteral("Main Page"), true, names, {}, QStringLiteral("<body>"));
}

PageText modernBannerPage(const PageNames &names)
{
    return edgePage(QStringLiteral("Banner Page"), names);
}

PageText modernBottomPage(const PageNames &names)
{
    return edgePage(QStringLiteral("Bottom Page"), names);
}

QByteArray blankPicture()
{
    // fromBase64 skips characters that are not Base64, so a slip in this text would give a damaged
    // picture without an error.
    return QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
}
