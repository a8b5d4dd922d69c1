#pragma once

// A shape of the game, placed in twips from the top-left corner of the game area. Places are
// single precision, and so is every edge compared: the sum is rounded to float before it is
// compared, even where the compiler would keep more precision.
struct PongShape {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;

    float right() const { return static_cast<float>(Left + Width); }
    float bottom() const { return static_cast<float>(Top + Height); }
    // The deflection works on centres in double precision, as the division by 2 yields one.
    double centreY() const { return double(Top) + double(Height) / 2; }
};
