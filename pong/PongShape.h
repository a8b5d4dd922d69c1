#pragma once

// A shape of the game, placed in twips from the top-left corner of the game area. Places are
// single precision, and so is every edge compared: the sum is rounded to float before it is
// compared, even where the compiler would keep more precision.
struct PongShape {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float right() const { return static_cast<float>(left + width); }
    float bottom() const { return static_cast<float>(top + height); }
    // The deflection works on centres in double precision, as the division by 2 yields one.
    double centreY() const { return double(top) + double(height) / 2; }
};
