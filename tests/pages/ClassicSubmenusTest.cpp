#include "pages/ClassicSubmenus.h"
#include "pages/MenuPage.h"

#include <QList>

#include <gtest/gtest.h>

#include <vector>

namespace {
// A menu of buttons b1 ... bN whose flags mark the sub-buttons.
MenuDescription menuWithFlags(const std::vector<bool> &subs, FrameLayout layout = FrameLayout::NoFrames)
{
    MenuDescription menu;
    menu.layout = layout;
    for (std::size_t i = 0; i < subs.size(); ++i) {
        const QString key = QString::number(i + 1);
        menu.names << "b" + key;
        ButtonEntry button;
        button[ButtonField::Normal_Button] = "b" + key + ".gif";
        button[ButtonField::Link_To] = "p" + key + ".htm";
        button[ButtonField::Img_Width] = "100";
        button.sub = subs[i];
        menu.table.setEntry(int(i), button);
    }
    return menu;
}

MenuDescription withoutSubButtons(MenuDescription menu)
{
    for (int slot = 0; slot < ButtonTable::SlotCount; ++slot) {
        ButtonEntry button = menu.table.entry(slot);
        button.sub = false;
        menu.table.setEntry(slot, button);
    }
    return menu;
}

QStringList linesOf(const MenuDescription &menu)
{
    return QString::fromUtf8(menuPage(menu).bytes()).split(QStringLiteral("\r\n"));
}

// Whether every line of part stands in whole, in the same order.
bool keepsInOrder(const QStringList &whole, const QStringList &part)
{
    qsizetype at = 0;
    for (const QString &line : part) {
        at = whole.indexOf(line, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace

// Only the branches with sub-buttons become submenus, and a first button marked as a sub-button
// opens under nothing.
TEST(ClassicSubmenusTest, OnlyBranchesWithSubButtonsAreSubmenus)
{
    const struct {
        std::vector<bool> subs;
        QList<MenuBranch> expected;
    } cases[] = {
        {{false, false, false}, {}},
        {{true, false}, {}},
        {{true, true, false}, {{0, {1}}}},
        {{false, false, true, false, false, true, true}, {{1, {2}}, {4, {5, 6}}}},
    };
    for (const auto &row : cases)
        EXPECT_EQ(classicSubmenus(menuWithFlags(row.subs)), row.expected);
}

// A page with submenus is the page without them plus its own lines: every line of the flat page
// is still there, in order, so the rollovers and status texts of every button stay as they were.
TEST(ClassicSubmenusTest, SubmenusOnlyAddLines)
{
    using enum FrameLayout;
    for (FrameLayout layout : {NoFrames, TwoFrames, FourFrames}) {
        for (bool vertical : {true, false}) {
            MenuDescription menu = menuWithFlags({false, true, true, false, true}, layout);
            menu.vertical = vertical;
            const QStringList flat = linesOf(withoutSubButtons(menu));
            const QStringList nested = linesOf(menu);
            EXPECT_TRUE(keepsInOrder(nested, flat)) << int(layout) << vertical;
            EXPECT_GT(nested.size(), flat.size());
        }
    }
}

// The markup puts each submenu's buttons in a DIV right after the parent's line, one under the
// other in either placement, and the script names the parents.
TEST(ClassicSubmenusTest, EachSubmenuIsADivAfterItsParent)
{
    MenuDescription menu = menuWithFlags({false, true, true, false, true});
    menu.vertical = false;
    const QStringList lines = linesOf(menu);
    const auto lineOf = [&lines](const QString &start) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(start))
                return i;
        }
        return qsizetype(-1);
    };
    const auto buttonLine = [&lineOf](int k) {
        return lineOf(QStringLiteral("<A onClick=\"clickit%1(%1);\"").arg(k));
    };
    const qsizetype first = lineOf(QStringLiteral("<DIV ID=\"zelkorSubmenu1\" CLASS=\"zelkorSubmenu\" data-zelkor-submenu>"));
    ASSERT_GE(first, 0);
    EXPECT_EQ(first, buttonLine(1) + 1) << "horizontal: no <BR> after a top button";
    EXPECT_EQ(lines.mid(buttonLine(2), 5),
              (QStringList{lines[buttonLine(2)], "<BR>", lines[buttonLine(3)], "<BR>", "</DIV>"}));
    const qsizetype second = lineOf(QStringLiteral("<DIV ID=\"zelkorSubmenu4\" CLASS=\"zelkorSubmenu\" data-zelkor-submenu>"));
    EXPECT_EQ(second, buttonLine(4) + 1);
    EXPECT_EQ(lines.mid(buttonLine(5), 3), (QStringList{lines[buttonLine(5)], "<BR>", "</DIV>"}));
    EXPECT_GE(lineOf(QStringLiteral("})([1, 4], [], true, false);")), 0);
    EXPECT_LT(lineOf(QStringLiteral("<style type=\"text/css\">")), lineOf(QStringLiteral("</head>")));
}
