#pragma once

#include "model/MenuDescription.h"
#include "model/Submenus.h"
#include "pages/PageText.h"

#include <QList>

// The branches of the menu that have sub-buttons, in menu order; none for a menu without them,
// whose page stays as it always was.
QList<MenuBranch> classicSubmenus(const MenuDescription &menu);

// The head's style sheet: fly-outs beside or below their parent without frames, a list in the
// flow of the menu frame with frames; every submenu shows while <html> has OpenSubmenusClass
// (pages/SubmenuSwitch.h).
void appendSubmenuStyle(PageText &page, const MenuDescription &menu);

// The script after the buttons that opens and closes the submenus.
void appendSubmenuScript(PageText &page, const MenuDescription &menu, const QList<MenuBranch> &submenus);
