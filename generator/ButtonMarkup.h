#pragma once

#include "editor/MenuDescription.h"
#include "generator/PageText.h"

// The highlight image and one line of markup per button.
void appendButtonMarkup(PageText &page, const MenuDescription &menu);
