#pragma once

#include "model/MenuDescription.h"

#include <QString>

#include <optional>

// The layout a command line names as the window's frame options are captioned: X (no frames,
// in either case), 2, 3 or 4.
std::optional<FrameLayout> frameLayoutNamed(const QString &name);
