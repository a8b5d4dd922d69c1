/*
 * Every function here returns an empty PageText, and framesetPage ignores its menu.
 */
#include "generator/FramesetPages.h"

PageText framesetPage(const MenuDescription &)
{
    return {};
}

PageText mainPage()
{
    return {};
}

PageText bannerPage()
{
    return {};
}

PageText bottomPage()
{
    return {};
}
