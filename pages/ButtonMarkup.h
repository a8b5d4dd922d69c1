#pragma once

#include "model/MenuDescription.h"
#include "pages/ClassicSubmenus.h"
#include "pages/PageText.h"

// The highlight image and one line of markup per button, each submenu's in a DIV of its own.
void appendButtonMarkup(PageText &page, const MenuDescription &menu, const QList<MenuBranch> &submenus);
