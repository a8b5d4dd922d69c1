#pragma once

#include "model/ButtonTable.h"

#include <QList>

// The submenus of a menu whose first count slots are its buttons, in menu order. A sub-button
// opens under the nearest top button before it; a menu is one level deep.

// The position of the top button the button at position opens under; -1 for a top button and
// for a position outside the menu.
int parentPosition(const ButtonTable &table, int count, int position);

// The position of the top button at or before position: the button itself when it is a top
// button, else its parent; -1 outside the menu.
int topPositionOf(const ButtonTable &table, int count, int position);

// One past the last sub-button of the top button at or before position: the end of the run that
// the top button and its sub-buttons make, which moves carry whole.
int branchEnd(const ButtonTable &table, int count, int position);

// The sub-buttons of the top button at position, in order; none for a sub-button.
QList<int> subButtonPositions(const ButtonTable &table, int count, int position);
bool hasSubButtons(const ButtonTable &table, int count, int position);
bool hasSubmenus(const ButtonTable &table, int count);

// A top button and the sub-buttons that open under it.
struct MenuBranch {
    int top = -1;
    QList<int> subs;
    bool operator==(const MenuBranch &) const = default;
};
QList<MenuBranch> menuBranches(const ButtonTable &table, int count);

// A first button marked as a sub-button has no top button to open under: it becomes a top
// button. True when a mark was cleared.
bool normaliseSubButtons(ButtonTable &table, int count);
