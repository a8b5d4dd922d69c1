/*
 * Works out the colours and offset that one state of a button draws. stateLook first has
 * derivedState fill in a complete StateLook from the normal look, then puts the state's own
 * StateChanges over it, so a key the state leaves out still has a value. The derivation starts
 * from the normal values, not from the changes. stateEnding stands apart and supplies the ending
 * of a picture's file name.
 */
#include "look/Look.h"

namespace {
const StateChanges *changesOf(const Look &look, ButtonState state)
{
    switch (state) {
    case ButtonState::Normal: return nullptr;
    case ButtonState::Over: return &look.over;
    case ButtonState::Click: return &look.click;
    case ButtonState::Highlight: return &look.highlight;
    }
    return nullptr;
}

QList<LookColour> eachColour(const QList<LookColour> &colours, LookColour (*change)(LookColour))
{
    QList<LookColour> changed;
    for (LookColour colour : colours)
        changed << change(colour);
    return changed;
}

// As many stops as the normal fill has, in the accent: lighter above, darker below.
QList<LookColour> accentStops(LookColour accent, qsizetype count)
{
    // The result has as many stops as a normal fill of one to three; an empty fill still gets one
    // stop, the accent.
    if (count >= 3)
        return {lighterColour(accent), accent, darkerColour(accent)};
    if (count == 2)
        return {accent, darkerColour(accent)};
    return {accent};
}

LookColour readableOn(LookColour fill)
{
    const LookColour black{0x1A, 0x1A, 0x1A, 255};
    const LookColour white{255, 255, 255, 255};
    // A tie goes to black. The fill's alpha plays no part, as luminance is taken from red, green
    // and blue.
    return contrastRatio(black, fill) >= contrastRatio(white, fill) ? black : white;
}

StateLook derivedState(const Look &look, ButtonState state)
{
    StateLook derived{look.fillColours, look.textColour, look.borderColour, look.shadowColour,
                      look.textShadowColour, 0};
    switch (state) {
    case ButtonState::Normal: break;
    case ButtonState::Over:
        derived.fillColours = eachColour(look.fillColours, lighterColour);
        derived.borderColour = lighterColour(look.borderColour);
        break;
    case ButtonState::Click:
        derived.fillColours = eachColour(look.fillColours, darkerColour);
        derived.borderColour = darkerColour(look.borderColour);
        derived.offset = 1;
        break;
    case ButtonState::Highlight:
        derived.fillColours = accentStops(look.accent, look.fillColours.size());
        // Judged against the accent itself, so a highlight that names its own fill but no text
        // colour keeps the one chosen for the accent.
        derived.textColour = readableOn(look.accent);
        derived.borderColour = darkerColour(look.accent);
        break;
    }
    return derived;
}
} // namespace

StateLook stateLook(const Look &look, ButtonState state)
{
    StateLook drawn = derivedState(look, state);
    const StateChanges *changes = changesOf(look, state);
    if (!changes)
        return drawn;
    // A named list replaces the derived one whole, so a state may have a different number of stops
    // from the normal fill.
    drawn.fillColours = changes->fillColours.value_or(drawn.fillColours);
    drawn.textColour = changes->textColour.value_or(drawn.textColour);
    drawn.borderColour = changes->borderColour.value_or(drawn.borderColour);
    drawn.shadowColour = changes->shadowColour.value_or(drawn.shadowColour);
    drawn.offset = changes->offset.value_or(drawn.offset);
    return drawn;
}

QString stateEnding(ButtonState state)
{
    switch (state) {
    case ButtonState::Normal: return {};
    case ButtonState::Over: return QStringLiteral("-over");
    case ButtonState::Click: return QStringLiteral("-click");
    case ButtonState::Highlight: return QStringLiteral("-hi");
    }
    return {};
}
