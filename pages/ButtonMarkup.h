#pragma once

#include "model/MenuDescription.h"
#include "pages/PageText.h"

// The highlight image and one line of markup per button.
void appendButtonMarkup(PageText &page, const MenuDescription &menu);
