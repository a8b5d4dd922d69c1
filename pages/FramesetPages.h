#pragma once

#include "pages/PageText.h"
#include "model/MenuDescription.h"

// The frameset page that the user opens, and the companion pages of the other frames.
PageText framesetPage(const MenuDescription &menu);
PageText mainPage();
PageText bannerPage();
PageText bottomPage();
