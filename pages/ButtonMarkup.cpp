/*
 * Writes the classic page's buttons as lines of HTML, with a link around an image for each button.
 * appendButtonMarkup walks the buttons and the submenus side by side, opening and closing a DIV
 * around each submenu's run, and leaves the line itself to appendButtonLine. Buttons are numbered
 * from 1 in the page and from 0 in the table; the page's numbers end up in element names and
 * handler names, which scripts use to find them.
 */
#include "pages/ButtonMarkup.h"

#include "pages/Decimal.h"
#include "pages/SubmenuSwitch.h"
#include "pages/TextEscaping.h"

namespace {
// Each piece goes into the line as it is made: a line holds three or four of them.
void appendButtonLine(PageText &page, const MenuDescription &menu, int k)
{
    // k is the button's number in the page. Button 2 reads slot 1, and its handlers call
    // msover2(2) and msout2(2).
    const int slot = k - 1;
    const Decimal key(k);
    const QString handlers = QStringLiteral(" onmouseover=") + Q + QStringLiteral("msover") + key +
                             QStringLiteral("(") + key + QStringLiteral(") ; return true") + Q +
                             QStringLiteral(" onmouseout=") + Q + QStringLiteral("msout") + key +
                             QStringLiteral("(") + key + QStringLiteral(")") + Q;
    // Ends with the closing tag of the link that each branch below opens. The image has to stay a
    // direct child of that link: the submenu script finds it as menuitemIMG plus the number and
    // takes its parent node as the link.
    const QString image = QStringLiteral("<IMG SRC=") + Q +
                          escapedForAttribute(menu.table.value(slot, ButtonField::Normal_Button)) + Q +
                          QStringLiteral(" Name=") + Q + QStringLiteral("menuitemIMG") + key + Q +
                          QStringLiteral(" ALT=") + Q + Q + QStringLiteral(" Align=BOTTOM Width=") + Q +
                          escapedForAttribute(menu.table.value(slot, ButtonField::Img_Width)) + Q +
                          QStringLiteral(" Height=") + Q +
                          escapedForAttribute(menu.table.value(slot, ButtonField::Img_Height)) + Q +
                          QStringLiteral(" BORDER=") + Q + QStringLiteral("0") + Q + QStringLiteral("></A>");
    const QString click =
        menu.noOnClick
            ? QString()
            : QString(QStringLiteral("clickit") + key + QStringLiteral("(") + key + QStringLiteral(");"));
    // In a frame layout the link's address is not the button's own; the click calls the button's
    // loadHeadfoot function instead. For button 2 that is loadHeadfoot2(); followed by
    // clickit2(2); or, with noOnClick set, by nothing.
    if (menu.framed()) {
        page << QStringLiteral("<A HREF=") + Q + QStringLiteral("javascript://") + Q +
                    QStringLiteral(" onClick=") + Q + QStringLiteral("loadHeadfoot") + key +
                    QStringLiteral("();") + click + Q + handlers + QStringLiteral(">") + image;
        return;
    }
    const QString href = escapedForAttribute(menu.table.value(slot, ButtonField::Link_To));
    // Without a click handler the attribute is left out altogether, not written empty.
    if (menu.noOnClick)
        page << QStringLiteral("<A") + handlers + QStringLiteral(" href=") + Q + href + Q +
                    QStringLiteral(">") + image;
    else
        page << QStringLiteral("<A onClick=") + Q + click + Q + handlers + QStringLiteral(" href=") + Q +
                    href + Q + QStringLiteral(">") + image;
}
} // namespace

void appendButtonMarkup(PageText &page, const MenuDescription &menu, const QList<MenuBranch> &submenus)
{
    if (!menu.noHighlight) {
        // The whole menu has one highlight image, and it starts with the first button's picture.
        page << QStringLiteral("<IMG SRC=") + Q +
                    escapedForAttribute(menu.table.value(0, ButtonField::HighLight)) + Q +
                    QStringLiteral(" NAME=") + Q + QStringLiteral("iconpictIMG") + Q +
                    QStringLiteral(" BORDER=") + Q + QStringLiteral("0") + Q + QStringLiteral("><br>");
    }
    // Moves forward only, so submenus must be in menu order and none may have an empty list, as
    // first() and last() are called on it. classicSubmenus returns them that way.
    auto submenu = submenus.cbegin();
    for (int k = 1; k <= menu.buttonCount(); ++k) {
        const int slot = k - 1;
        // No upper bound is needed, because the iterator moves on right after the submenu's last
        // button. With sub-buttons in slots 1 and 2, the DIV opens before button 2 and closes
        // after button 3.
        const bool inSubmenu = submenu != submenus.cend() && slot >= submenu->subs.first();
        if (inSubmenu && slot == submenu->subs.first()) {
            // The ID carries the parent's page number, not the first sub-button's: a parent in
            // slot 0 gives zelkorSubmenu1, the name under which the script looks it up.
            page << QStringLiteral("<DIV ID=") + Q + QStringLiteral("zelkorSubmenu") + Decimal(submenu->top + 1) +
                        Q + QStringLiteral(" CLASS=") + Q + QStringLiteral("zelkorSubmenu") + Q +
                        QLatin1Char(' ') + QLatin1String(SubmenuMarker) + QLatin1Char('>');
        }
        // A button past the table has no values to write, so its line is left out, while the line
        // break below still follows its own condition.
        if (ButtonTable::hasSlot(slot))
            appendButtonLine(page, menu, k);
        // A submenu lists its buttons one under the other in either placement.
        if (menu.vertical || inSubmenu)
            page << QStringLiteral("<BR>");
        if (inSubmenu && slot == submenu->subs.last()) {
            page << QStringLiteral("</DIV>");
            ++submenu;
        }
    }
}
