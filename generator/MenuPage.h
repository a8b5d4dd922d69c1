#pragma once

#include "generator/PageNames.h"
#include "generator/PageText.h"
#include "model/MenuDescription.h"

// The menu page: "index.htm" without frames, "contents.htm" inside a frameset.
PageText menuPage(const MenuDescription &menu, const PageNames &names = {});
