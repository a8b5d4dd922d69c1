#pragma once

#include "model/MenuDescription.h"
#include "pages/PageText.h"
#include "pages/PictureFolder.h"

// The modern pages' style sheet, a file beside them, so that a page needs no inline style: the
// menu page's layout with the values of this menu (the grid's menu column, the highlight's
// height, the background), and the banner and bottom pages' one rule.
PageText modernStyleSheet(const MenuDescription &menu, const PictureFolder &pictures);
