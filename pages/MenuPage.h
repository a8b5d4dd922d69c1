#pragma once

#include "model/MenuDescription.h"
#include "pages/PageNames.h"
#include "pages/PageText.h"

// The menu page: "index.htm" without frames, "contents.htm" inside a frameset.
PageText menuPage(const MenuDescription &menu, const PageNames &names = {});
