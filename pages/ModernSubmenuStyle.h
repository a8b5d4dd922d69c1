#pragma once

#include "model/MenuDescription.h"
#include "pages/PageText.h"

// How wide a submenu's toggle is beside its parent's picture, its margins included.
inline constexpr int SubmenuToggleWidth = 28;

// The rules of a menu's submenus: without the script they are open, nested under their parents;
// with it, a submenu opens over the page beside (vertical menu) or below (horizontal) its parent,
// and on a narrow screen in the flow of the page.
void appendModernSubmenuStyle(PageText &sheet, const MenuDescription &menu);
