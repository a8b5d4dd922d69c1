/*
 * Assembles the menu page from top to bottom: head, rollover script, button markup, the submenu
 * script when there are submenus, and the closing tags.
 */
#include "pages/MenuPage.h"

#include "pages/ButtonMarkup.h"
#include "pages/ClassicSubmenus.h"
#include "pages/Credits.h"
#include "pages/RolloverScript.h"
#include "pages/TextEscaping.h"

namespace {
void appendHead(PageText &page, const MenuDescription &menu, bool withSubmenus)
{
    page << QStringLiteral("<html>") << Credits::createdWithLine() << Credits::byLine();
    page.blank();
    page << QStringLiteral("<head>") << Credits::titleLine(menu.title);
    // Links without a target of their own open in the frame that framesetPage names contents.
    if (menu.framed())
        page << QStringLiteral("<base target=") + Q + QStringLiteral("contents") + Q + QStringLiteral(">");
    if (withSubmenus)
        appendSubmenuStyle(page, menu);
    page << QStringLiteral("</head>");
    page.blank();
    // The colour and the picture name come from the menu description and stand inside attributes,
    // hence the escaping.
    page << QStringLiteral("<body bgcolor=") + Q + escapedForAttribute(menu.colour) + Q +
                QStringLiteral(" text=") + Q + QStringLiteral("#000000") + Q + QStringLiteral(" link = ") +
                Q + QStringLiteral("#0000FF") + Q + QStringLiteral(" vlink = ") + Q +
                QStringLiteral("#800080") + Q + QStringLiteral(" background=") + Q +
                escapedForAttribute(menu.backgroundImage) + Q + QStringLiteral(">");
}

void appendEnd(PageText &page)
{
    page.blank();
    page << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
}
} // namespace

PageText menuPage(const MenuDescription &menu, const PageNames &names)
{
    PageText page;
    // An estimate that saves regrowing, not a limit: 10 buttons reserve 14848.
    page.reserve(2048 + 1280 * menu.buttonCount());
    // Worked out once, so that the head, the markup and the script go by the same branches.
    const QList<MenuBranch> submenus = classicSubmenus(menu);
    appendHead(page, menu, !submenus.isEmpty());
    appendRolloverScript(page, menu, names);
    appendButtonMarkup(page, menu, submenus);
    if (!submenus.isEmpty())
        appendSubmenuScript(page, menu, submenus);
    appendEnd(page);
    return page;
}
