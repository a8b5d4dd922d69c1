#pragma once

#include "model/MenuDescription.h"
#include "pages/PageNames.h"
#include "pages/PageText.h"

// The frameset page that the user opens, and the companion pages of the other frames.
PageText framesetPage(const MenuDescription &menu, const PageNames &names = {});
PageText mainPage();
PageText bannerPage();
PageText bottomPage();
