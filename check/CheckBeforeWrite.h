#pragma once

#include "check/PageCheck.h"

#include <optional>

class DesktopServices;
class RememberedCheck;
class QWidget;

// A finding's field: a button's, or the page's background picture (button -1, no field).
struct FindingPlace {
    int button = -1;
    std::optional<ButtonField> field;
    bool colour = false; // the page's background colour

    bool operator==(const FindingPlace &) const = default;
};

struct WriteCheck {
    bool write = false;
    std::optional<FindingPlace> goTo; // the finding the user chose
};

// The check the window runs before it writes. Without a finding the pages are written; with
// findings the user sees them, a group per button, the buttons with an error first and in each
// group the errors first, and chooses.
WriteCheck checkBeforeWrite(DesktopServices &services, QWidget *owner, const MenuDescription &menu,
                            const CheckOptions &options, RememberedCheck &check);
