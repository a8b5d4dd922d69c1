#pragma once

#include "model/ColorValue.h"

// Snapping to the 216-colour palette whose channels are multiples of 51.
quint8 webSafeChannel(quint8 channel);
// Bits 24 to 31 of the input are ignored.
ColorValue webSafeColour(ColorValue colour);
