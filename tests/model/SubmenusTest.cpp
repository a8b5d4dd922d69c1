#include "model/Submenus.h"

#include <gtest/gtest.h>

namespace {
// A menu from a picture of it: 'T' a top button, 's' a sub-button, one letter a slot.
ButtonTable tableOf(const char *shape)
{
    ButtonTable table;
    for (int k = 0; shape[k]; ++k) {
        ButtonEntry entry;
        entry.sub = shape[k] == 's';
        table.setEntry(k, entry);
    }
    return table;
}
} // namespace

// Each button finds its parent, its top button and the end of its run; a first button marked
// as a sub-button and the slots past the menu's count belong to no submenu.
TEST(Submenus, ParentsTopsAndRuns)
{
    const struct {
        const char *shape;
        int count;
        int position;
        int parent;
        int top;
        int end;
    } cases[] = {
        {"TssT", 4, 0, -1, 0, 3},   {"TssT", 4, 1, 0, 0, 3},    {"TssT", 4, 2, 0, 0, 3},
        {"TssT", 4, 3, -1, 3, 4},   {"TsTs", 4, 3, 2, 2, 4},    {"sTs", 3, 0, -1, 0, 1},
        {"sss", 3, 2, 0, 0, 3},     {"Tss", 2, 1, 0, 0, 2},     {"Tss", 2, 2, -1, -1, -1},
        {"T", 1, -1, -1, -1, -1},   {"", 0, 0, -1, -1, -1},
    };
    for (const auto &c : cases) {
        const ButtonTable table = tableOf(c.shape);
        EXPECT_EQ(parentPosition(table, c.count, c.position), c.parent) << c.shape << " @" << c.position;
        EXPECT_EQ(topPositionOf(table, c.count, c.position), c.top) << c.shape << " @" << c.position;
        EXPECT_EQ(branchEnd(table, c.count, c.position), c.end) << c.shape << " @" << c.position;
    }
}

// A top button's sub-buttons are the run of sub-buttons right after it; a sub-button has none.
TEST(Submenus, SubButtonsOfATopButton)
{
    const ButtonTable table = tableOf("TssTTs");
    const struct {
        int position;
        QList<int> subs;
    } cases[] = {{0, {1, 2}}, {1, {}}, {3, {}}, {4, {5}}, {5, {}}, {6, {}}, {-1, {}}};
    for (const auto &c : cases) {
        EXPECT_EQ(subButtonPositions(table, 6, c.position), c.subs) << c.position;
        EXPECT_EQ(hasSubButtons(table, 6, c.position), !c.subs.isEmpty()) << c.position;
    }
    // Sub-buttons past the count are no longer the menu's.
    EXPECT_EQ(subButtonPositions(table, 5, 4), QList<int>{});
}

// The branches list every button once, in menu order, each sub-button under its top button.
TEST(Submenus, BranchesInMenuOrder)
{
    const struct {
        const char *shape;
        int count;
        QList<MenuBranch> branches;
        bool submenus;
    } cases[] = {
        {"TTT", 3, {{0, {}}, {1, {}}, {2, {}}}, false},
        {"TssTs", 5, {{0, {1, 2}}, {3, {4}}}, true},
        {"sTs", 3, {{0, {}}, {1, {2}}}, true},
        {"sT", 2, {{0, {}}, {1, {}}}, false},
        {"TTs", 2, {{0, {}}, {1, {}}}, false},
        {"", 0, {}, false},
    };
    for (const auto &c : cases) {
        const ButtonTable table = tableOf(c.shape);
        EXPECT_EQ(menuBranches(table, c.count), c.branches) << c.shape;
        EXPECT_EQ(hasSubmenus(table, c.count), c.submenus) << c.shape;
    }
}

// The 51 slots hold a full menu of sub-buttons under the first button.
TEST(Submenus, FullMenuOfSubButtons)
{
    ButtonTable table = tableOf("T");
    for (int k = 1; k < ButtonTable::SlotCount; ++k) {
        ButtonEntry entry;
        entry.sub = true;
        table.setEntry(k, entry);
    }
    EXPECT_EQ(subButtonPositions(table, ButtonTable::SlotCount, 0).size(), ButtonTable::SlotCount - 1);
    EXPECT_EQ(branchEnd(table, 99, 30), ButtonTable::SlotCount);
}

// Only a first button's mark is cleared, the rest of its slot stays; a sound menu is left alone.
TEST(Submenus, NormalisingClearsTheFirstButtonsMark)
{
    ButtonTable table = tableOf("ssT");
    table.setValue(0, ButtonField::Link_To, QStringLiteral("a.htm"));
    EXPECT_TRUE(normaliseSubButtons(table, 3));
    EXPECT_FALSE(table.entry(0).sub);
    EXPECT_EQ(table.value(0, ButtonField::Link_To), QStringLiteral("a.htm"));
    EXPECT_TRUE(table.entry(1).sub);
    EXPECT_FALSE(normaliseSubButtons(table, 3));

    ButtonTable empty = tableOf("s");
    EXPECT_FALSE(normaliseSubButtons(empty, 0));
    EXPECT_TRUE(empty.entry(0).sub);
}
