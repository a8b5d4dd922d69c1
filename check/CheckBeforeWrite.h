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

struct FindingGroup;

// The check the window runs before it writes. Without a finding the pages are written; with
// findings the user sees them, a group per button, the buttons with an error first and in each
// group the errors first, and chooses. Findings the user wrote anyway (writtenAnyway, which a
// "Write anyway" sets) are not asked about again while they stay the same. drawnWarnings are
// the buttons' findings on their drawn pictures (labels that do not fit, low contrast, fonts not
// installed), which only a program that draws can find; they join their buttons' groups.
WriteCheck checkBeforeWrite(DesktopServices &services, QWidget *owner, const MenuDescription &menu,
                            const CheckOptions &options, RememberedCheck &check,
                            QList<FindingGroup> &writtenAnyway, const QList<CheckFinding> &drawnWarnings);

// The same findings, grouped as the user sees them, for the live test, which asks nothing.
QList<FindingGroup> checkFindings(const MenuDescription &menu, const CheckOptions &options,
                                  RememberedCheck &check, const QList<CheckFinding> &drawnWarnings);
