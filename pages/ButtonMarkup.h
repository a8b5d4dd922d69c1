#pragma once

#include "pages/PageText.h"
#include "model/MenuDescription.h"

// The highlight image and one line of markup per button.
void appendButtonMarkup(PageText &page, const MenuDescription &menu);
