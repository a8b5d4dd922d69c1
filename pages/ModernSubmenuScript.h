#pragma once

#include "pages/PageText.h"

// The script of a menu's submenus: it closes them, and opens one at a time by its toggle, by
// the pointer resting on its parent, or all of them while <html> has OpenSubmenusClass
// (pages/SubmenuSwitch.h).
void appendModernSubmenuScript(PageText &script);
