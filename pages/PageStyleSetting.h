#pragma once

#include "pages/PageStyle.h"

// The style the window writes its pages in, kept between runs in the program's settings
// (QSettings). Scheme files have no room for it: every line after the page lines is a button's.
PageStyle savedPageStyle();
void savePageStyle(PageStyle style);
