#pragma once

#include "pages/PageText.h"

// The rollover script, the same text on every modern page: it finds the menu's links and the
// pictures their data- attributes name. Pointer, keyboard focus and touch show the states; the
// links work without it.
void appendModernScript(PageText &page);
