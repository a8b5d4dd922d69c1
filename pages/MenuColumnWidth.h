#pragma once

#include "model/ButtonTable.h"

#include <QString>

#include <optional>

// The number a width text holds: optional blanks, an optional sign, digits with an optional
// fraction, an optional exponent, optional blanks; finite. Anything else holds none.
std::optional<double> numberInText(const QString &text);

// How far the menu frame sets a sub-button in from its parent.
inline constexpr int InFrameSubmenuIndent = 12;

// W of the frameset: the first button's width plus 25 (in a vertical menu with submenus, the
// widest button's, a sub-button's with InFrameSubmenuIndent), a width that holds no number counting
// as 0, kept within the range of a 32-bit integer. Whole numbers are written without a
// fraction, others in their shortest decimal form.
QString menuColumnWidth(const ButtonTable &table, bool vertical);
