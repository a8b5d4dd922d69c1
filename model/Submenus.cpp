/*
 * Works out the menu's two levels from a flat table in which a sub-button carries just a mark, so
 * parents and branches are found by scanning neighbours and are stored nowhere. The queries share
 * two tests, inMenu for the range and isSub for the mark; the latter counts the first button as a
 * top button, which is what ends the backward scans and gives every branch a top.
 */
#include "model/Submenus.h"

#include <algorithm>

namespace {
bool inMenu(int count, int position)
{
    // Buttons past the table's last slot have no mark to read, so they count as outside the menu
    // even when count includes them.
    return position >= 0 && position < std::min(count, ButtonTable::SlotCount);
}

bool isSub(const ButtonTable &table, int position)
{
    // The first button opens under nothing, whatever its mark says.
    return position > 0 && table.entry(position).sub;
}
} // namespace

int parentPosition(const ButtonTable &table, int count, int position)
{
    if (!inMenu(count, position) || !isSub(table, position))
        return -1;
    // Needs no lower bound: isSub is false at 0, so the scan stops there at the latest.
    int top = position - 1;
    while (isSub(table, top))
        --top;
    return top;
}

int topPositionOf(const ButtonTable &table, int count, int position)
{
    if (!inMenu(count, position))
        return -1;
    const int parent = parentPosition(table, count, position);
    return parent < 0 ? position : parent;
}

int branchEnd(const ButtonTable &table, int count, int position)
{
    const int top = topPositionOf(table, count, position);
    if (top < 0)
        return -1;
    // With a top button at 0, sub-buttons at 1 and 2 and a top button at 3, positions 0, 1 and 2
    // all give 3.
    int end = top + 1;
    while (inMenu(count, end) && isSub(table, end))
        ++end;
    return end;
}

QList<int> subButtonPositions(const ButtonTable &table, int count, int position)
{
    QList<int> subs;
    if (!inMenu(count, position) || isSub(table, position))
        return subs;
    for (int k = position + 1; inMenu(count, k) && isSub(table, k); ++k)
        subs << k;
    return subs;
}

bool hasSubButtons(const ButtonTable &table, int count, int position)
{
    // Looking at the next button is enough, as a branch has no gaps. Position -1 gives false,
    // because button 0 is never a sub-button.
    return inMenu(count, position + 1) && !isSub(table, position) && isSub(table, position + 1);
}

bool hasSubmenus(const ButtonTable &table, int count)
{
    for (int k = 1; inMenu(count, k); ++k)
        if (isSub(table, k))
            return true;
    return false;
}

QList<MenuBranch> menuBranches(const ButtonTable &table, int count)
{
    QList<MenuBranch> branches;
    for (int k = 0; inMenu(count, k); ++k) {
        // last() needs a branch to exist, and it does: position 0 always counts as a top button
        // and adds the first one.
        if (isSub(table, k))
            branches.last().subs << k;
        else
            branches << MenuBranch{k, {}};
    }
    return branches;
}

bool normaliseSubButtons(ButtonTable &table, int count)
{
    // Reads the raw mark, since isSub would hide the one that has to be cleared.
    if (!inMenu(count, 0) || !table.entry(0).sub)
        return false;
    ButtonEntry first = table.entry(0);
    first.sub = false;
    table.setEntry(0, first);
    return true;
}
