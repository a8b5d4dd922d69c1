#pragma once

#include "model/MenuDescription.h"

// How many sub-buttons open under the top button at position, among the menu's first count
// slots. The first button is a top button whatever it says.
int subButtonCount(const ButtonTable &table, int position, int count);

// True when any button of the menu opens a submenu.
bool hasSubmenus(const MenuDescription &menu);
