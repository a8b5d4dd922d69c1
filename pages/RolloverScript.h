#pragma once

#include "pages/PageText.h"
#include "model/MenuDescription.h"

// The script block after the body line: preloaded images and the per-button functions.
void appendRolloverScript(PageText &page, const MenuDescription &menu);
