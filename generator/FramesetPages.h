#pragma once

#include "editor/MenuDescription.h"
#include "generator/PageText.h"

// The frameset page that the user opens, and the companion pages of the other frames.
PageText framesetPage(const MenuDescription &menu);
PageText mainPage();
PageText bannerPage();
PageText bottomPage();
