#pragma once

#include "editor/MenuDescription.h"
#include "generator/PageText.h"

// The menu page: "index.htm" without frames, "contents.htm" inside a frameset.
PageText menuPage(const MenuDescription &menu);
