#pragma once

#include "model/MenuDescription.h"
#include "pages/PageNames.h"
#include "pages/PageText.h"
#include "pages/PictureFolder.h"

#include <optional>

// The width and height a button's picture is shown at: the size fields where they hold a
// number of pixels; when neither does, the normal picture's own size. Each one without a value
// is left to the browser.
struct ShownSize {
    std::optional<int> width;
    std::optional<int> height;
};
ShownSize shownSize(const ButtonEntry &button, const PictureFolder &pictures);

// The own size of a button's highlight picture; none without one.
ShownSize highlightSize(const ButtonEntry &button, const PictureFolder &pictures);

// The height of the tallest highlight picture the menu names, when any has a size.
std::optional<int> tallestHighlight(const MenuDescription &menu, const PictureFolder &pictures);

// The menu region: a <nav> holding the highlight picture and a list of the buttons' links.
// Each link holds the normal picture, and names its other pictures in data- attributes for the
// rollover script. A state without a picture shows names.blank.
void appendModernMenu(PageText &page, const MenuDescription &menu, const PictureFolder &pictures,
                      const PageNames &names);
