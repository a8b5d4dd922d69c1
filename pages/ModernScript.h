#pragma once

#include "model/MenuDescription.h"
#include "pages/PageText.h"

// The rollover script, a file beside the pages, the same text for every menu: it finds the menu's
// links and the pictures their data- attributes name. Pointer, keyboard focus and touch show the
// states; the links work without it. A menu with submenus gets their script after it.
PageText modernScript(const MenuDescription &menu);
