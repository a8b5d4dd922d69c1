/*
 * Builds the HTML of a menu's buttons and appends it to the page: an optional highlight picture,
 * then for each button an opening anchor and the image that closes it. Buttons count from 1 in
 * script and image names, but table slots count from 0, so button k reads slot k - 1. Values from
 * the table are escaped on their way into attributes.
 */
#include "generator/ButtonMarkup.h"

#include "generator/TextEscaping.h"

namespace {
QString attribute(const QString &text)
{
    return Q + escapedForAttribute(text) + Q;
}

// The number is both part of the function's name and its argument: 3 gives msover3(3) and
// msout3(3).
QString mouseHandlers(const QString &k)
{
    return QStringLiteral(" onmouseover=") + Q + QStringLiteral("msover") + k + QStringLiteral("(") + k +
           QStringLiteral(") ; return true") + Q + QStringLiteral(" onmouseout=") + Q +
           QStringLiteral("msout") + k + QStringLiteral("(") + k + QStringLiteral(")") + Q;
}

QString openingPiece(const MenuDescription &menu, int k)
{
    const QString key = QString::number(k);
    const QString click = QStringLiteral("clickit") + key + QStringLiteral("(") + key + QStringLiteral(");");
    // A framed menu leaves Link_To out of the anchor and calls loadHeadfoot instead; noOnClick
    // drops only the clickit call after it.
    if (menu.framed()) {
        const QString load = QStringLiteral("loadHeadfoot") + key + QStringLiteral("();");
        return QStringLiteral("<A HREF=") + Q + QStringLiteral("javascript://") + Q +
               QStringLiteral(" onClick=") + Q + load + (menu.noOnClick ? QString() : click) + Q +
               mouseHandlers(key) + QStringLiteral(">");
    }
    // Carries the tag's closing bracket, so it must stay the last part in both returns below.
    const QString href = QStringLiteral(" href=") + attribute(menu.table.value(k - 1, ButtonField::Link_To)) +
                         QStringLiteral(">");
    if (menu.noOnClick)
        return QStringLiteral("<A") + mouseHandlers(key) + href;
    return QStringLiteral("<A onClick=") + Q + click + Q + mouseHandlers(key) + href;
}

// Ends with the closing tag of the anchor from openingPiece, so the two are written together.
QString imagePiece(const MenuDescription &menu, int k)
{
    const int slot = k - 1;
    return QStringLiteral("<IMG SRC=") + attribute(menu.table.value(slot, ButtonField::Normal_Button)) +
           QStringLiteral(" Name=") + Q + QStringLiteral("menuitemIMG") + QString::number(k) + Q +
           QStringLiteral(" ALT=") + Q + Q + QStringLiteral(" Align=BOTTOM Width=") +
           attribute(menu.table.value(slot, ButtonField::Img_Width)) + QStringLiteral(" Height=") +
           attribute(menu.table.value(slot, ButtonField::Img_Height)) + QStringLiteral(" BORDER=") + Q +
           QStringLiteral("0") + Q + QStringLiteral("></A>");
}
} // namespace

void appendButtonMarkup(PageText &page, const MenuDescription &menu)
{
    if (!menu.noHighlight) {
        page << QStringLiteral("<IMG SRC=") + attribute(menu.table.value(0, ButtonField::HighLight)) +
                    QStringLiteral(" NAME=") + Q + QStringLiteral("iconpictIMG") + Q +
                    QStringLiteral(" BORDER=") + Q + QStringLiteral("0") + Q + QStringLiteral("><br>");
    }
    for (int k = 1; k <= menu.buttonCount(); ++k) {
        if (ButtonTable::hasSlot(k - 1))
            page << openingPiece(menu, k) + imagePiece(menu, k);
        // Outside the slot check: a button number without a slot still gets its line break.
        if (menu.vertical)
            page << QStringLiteral("<BR>");
    }
}
