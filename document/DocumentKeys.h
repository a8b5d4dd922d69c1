#pragma once

#include "model/ButtonTable.h"

#include <array>
#include <string_view>

// The keys of a button's eight values, in the order they are written.
inline constexpr std::array<std::string_view, 8> ButtonValueKeys = {
    "normal", "over", "click", "highlight", "link", "status", "width", "height",
};

inline std::string_view buttonValueKey(ButtonField field)
{
    return ButtonValueKeys[std::size_t(field)];
}
