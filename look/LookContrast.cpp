/*
 * Measures how well a button's text stands out, by laying each see-through colour over what lies
 * beneath it and keeping the lowest ratio found.
 */
#include "look/LookContrast.h"

#include <algorithm>

double stateContrast(const Look &look, ButtonState state, LookColour ground)
{
    const StateLook drawn = stateLook(look, state);
    const LookColour text = overGround(drawn.textColour, ground);
    double lowest = 21;
    for (LookColour fill : drawn.fillColours) {
        const LookColour seenFill = overGround(fill, ground);
        // The text lies on the fill, so its alpha mixes with the fill's visible colour rather than
        // with the page's.
        lowest = std::min(lowest, contrastRatio(overGround(drawn.textColour, seenFill), seenFill));
    }
    return drawn.fillColours.isEmpty() ? contrastRatio(text, ground) : lowest;
}

double lowestContrast(const Look &look, LookColour ground)
{
    double lowest = 21;
    for (ButtonState state : AllButtonStates)
        lowest = std::min(lowest, stateContrast(look, state, ground));
    return lowest;
}
