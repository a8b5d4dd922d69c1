#pragma once

#include "model/ColorValue.h"

#include <QString>

// Where the colour window's colour goes: the main window's Colour caption and Colourpreview
// swatch. While the colour window is active the main window stands aside.
class ColourDestination
{
public:
    virtual ~ColourDestination() = default;

    // The caption's text, which the colour window opens with.
    virtual QString colourText() const = 0;
    // The swatch's colour and the text as they stand, complete or not, and the main window back:
    // what closing the colour window and ending a screen pick both do.
    virtual void takeColour(ColorValue colour, const QString &text) = 0;
    virtual void hideMainWindow() = 0;
};
