#pragma once

#include "look/Look.h"

// The lowest contrast between a state's text and its fill (every stop, laid over the page's
// ground where it is not opaque), WCAG's ratio from 1 to 21.
double stateContrast(const Look &look, ButtonState state, LookColour ground);
// The lowest of the four states.
double lowestContrast(const Look &look, LookColour ground);
