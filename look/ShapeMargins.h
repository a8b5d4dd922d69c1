#pragma once

#include "look/Look.h"

// The room the shadow and the click's offset take around the shape, in pixels at 1x.
struct ShapeMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
ShapeMargins shapeMargins(const Look &look);
