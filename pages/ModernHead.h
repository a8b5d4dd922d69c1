#pragma once

#include "model/MenuDescription.h"
#include "pages/PageNames.h"
#include "pages/PageText.h"

// The start of every modern page, up to its title: the doctype, the menu's language ("en" where
// it names none) and direction, the credit comments where the page carries them, and the
// character set, viewport, the icon and the run's style sheet (names) in <head>.
void appendModernHeadStart(PageText &page, bool credited, const PageNames &names,
                           const MenuDescription &menu = {});
