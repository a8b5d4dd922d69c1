/*
 * Works out the space around a button's shape that holds its shadow and the shift of any state.
 */
#include "look/ShapeMargins.h"

#include <algorithm>

ShapeMargins shapeMargins(const Look &look)
{
    ShapeMargins margins;
    if (look.shadowBlur > 0 || look.shadowX != 0 || look.shadowY != 0) {
        // Blur 4 with shadowX 6 gives left 0 and right 10.
        margins.left = std::max(0, look.shadowBlur - look.shadowX);
        margins.right = std::max(0, look.shadowBlur + look.shadowX);
        margins.top = std::max(0, look.shadowBlur - look.shadowY);
        margins.bottom = std::max(0, look.shadowBlur + look.shadowY);
    }
    int down = 0;
    int up = 0;
    for (ButtonState state : AllButtonStates) {
        const int offset = stateLook(look, state).offset;
        down = std::max(down, offset);
        up = std::max(up, -offset);
    }
    // Shadow and shift share the room, so the larger counts, not their sum.
    margins.bottom = std::max(margins.bottom, down);
    margins.top = std::max(margins.top, up);
    return margins;
}
