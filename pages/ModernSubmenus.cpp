/*
 * Reads submenus off the order of the table: a run of buttons marked as sub belongs to the top
 * button just before it.
 */
#include "pages/ModernSubmenus.h"

#include <algorithm>

int subButtonCount(const ButtonTable &table, int position, int count)
{
    // With sub set at positions 1 and 2 but not 3, position 0 and count 4 give 2; the bound is
    // tested first, so no entry at or past count is read.
    int subs = 0;
    while (position + subs + 1 < count && table.entry(position + subs + 1).sub)
        ++subs;
    return subs;
}

bool hasSubmenus(const MenuDescription &menu)
{
    const int count = std::min(menu.buttonCount(), ButtonTable::SlotCount);
    for (int position = 1; position < count; ++position) {
        if (menu.table.entry(position).sub)
            return true;
    }
    return false;
}
