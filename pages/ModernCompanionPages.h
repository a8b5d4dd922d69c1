#pragma once

#include "pages/PageText.h"

// The empty pages of the framed layouts' regions, HTML5 in UTF-8.
PageText modernMainPage();
PageText modernBannerPage();
PageText modernBottomPage();
