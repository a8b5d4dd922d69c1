#pragma once

#include "model/MenuDescription.h"
#include "pages/PageNames.h"
#include "pages/PageText.h"
#include "pages/PictureFolder.h"

// The modern menu page, "index.htm" in every layout: HTML5 in UTF-8. The framed layouts are one
// page laid out as a grid: the menu in its own region, the other pages in <iframe> regions named
// as the frames were.
PageText modernMenuPage(const MenuDescription &menu, const PictureFolder &pictures,
                        const PageNames &names = {});
