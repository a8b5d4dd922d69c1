#pragma once

#include "model/MenuDescription.h"
#include "pages/PageText.h"

// The frameset page that the user opens, and the companion pages of the other frames.
PageText framesetPage(const MenuDescription &menu);
PageText mainPage();
PageText bannerPage();
PageText bottomPage();
