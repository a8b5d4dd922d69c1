#pragma once

#include "pages/PageText.h"
#include "model/MenuDescription.h"

// The menu page: "index.htm" without frames, "contents.htm" inside a frameset.
PageText menuPage(const MenuDescription &menu);
