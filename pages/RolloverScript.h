#pragma once

#include "model/MenuDescription.h"
#include "pages/PageNames.h"
#include "pages/PageText.h"

// The script block after the body line: preloaded images and the per-button functions.
void appendRolloverScript(PageText &page, const MenuDescription &menu, const PageNames &names);
