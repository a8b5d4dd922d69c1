#include "pages/MenuColumnWidth.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

// W is the first button's width plus 25: a text that is not a number counts as 0, whole values
// have no fraction and others their shortest decimal form, within a 32-bit integer's range.
TEST(MenuColumnWidthTest, FromTheFirstButtonsWidth)
{
    const struct {
        QString width;
        QString expected;
    } cases[] = {
        {"100", "125"},
        {"", "25"},
        {"  100  ", "125"},
        {"\t100", "125"},
        {"+100", "125"},
        {"-100", "-75"},
        {"-25", "0"},
        {"12.5", "37.5"},
        {"0.1", "25.1"},
        {"1e2", "125"},
        {"1.5E+1", "40"},
        {"2e-1", "25.2"},
        {"2147483622", "2147483647"},
        {"2147483623", "2147483647"},
        {"1e20", "2147483647"},
        {"1e308", "2147483647"},
        {"-2147483673", "-2147483648"},
        {"-1e308", "-2147483648"},
        {"1e999", "25"},
        {"abc", "25"},
        {"100px", "25"},
        {"1 00", "25"},
        {"1,5", "25"},
        {".5", "25"},
        {"5.", "25"},
        {"0x10", "25"},
        {"inf", "25"},
        {"nan", "25"},
        {"+", "25"},
        {"1e", "25"},
    };
    for (const auto &row : cases) {
        ButtonTable table;
        table.setValue(0, ButtonField::Img_Width, row.width);
        EXPECT_EQ(menuColumnWidth(table, true), row.expected) << "[" << row.width.toStdString() << "]";
    }
}

// Only the first slot counts, whether or not a list shows it.
TEST(MenuColumnWidthTest, OnlyTheFirstSlot)
{
    ButtonTable table;
    table.setValue(1, ButtonField::Img_Width, "300");
    EXPECT_EQ(menuColumnWidth(table, true), "25");
    table.setValue(0, ButtonField::Img_Width, "75");
    EXPECT_EQ(menuColumnWidth(table, true), "100");
}

// A vertical menu with submenus opens them in the menu frame, a sub-button 12 px in from its
// parent: the column holds the widest button, a sub-button with its indent; a width without a
// number counts as 0 there too. A horizontal menu keeps the first button's width.
TEST(MenuColumnWidthTest, WithSubmenusTheWidestButton)
{
    const struct {
        const char *name;
        QStringList widths;
        QList<int> subs;
        bool vertical;
        QString expected;
    } cases[] = {
        {"a wider sub-button", {"110", "120", "146", "133"}, {2, 3}, true, "183"},
        {"a wider top button after them", {"110", "90", "200"}, {1}, true, "225"},
        {"the first the widest", {"150", "100"}, {1}, true, "175"},
        {"no number", {"", "abc", "40"}, {1, 2}, true, "77"},
        {"horizontal", {"110", "120", "146"}, {2}, false, "135"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        ButtonTable table;
        for (int k = 0; k < row.widths.size(); ++k)
            table.setValue(k, ButtonField::Img_Width, row.widths[k]);
        for (int k : row.subs) {
            ButtonEntry entry = table.entry(k);
            entry.sub = true;
            table.setEntry(k, entry);
        }
        EXPECT_EQ(menuColumnWidth(table, row.vertical), row.expected);
    }
}
