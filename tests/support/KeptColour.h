#pragma once

#include "colour/ColourDestination.h"

// A colour window's destination without a main window: it keeps the colour it is given.
struct KeptColour : ColourDestination {
    QString text = QStringLiteral("#000000");
    ColorValue colour = 0;

    QString colourText() const override { return text; }
    void takeColour(ColorValue taken, const QString &takenText) override
    {
        colour = taken;
        text = takenText;
    }
    void hideMainWindow() override {}
};
