#include "look/LookContrast.h"
#include "look/LookPresets.h"

#include <gtest/gtest.h>

namespace {
const LookColour White{255, 255, 255, 255};
const LookColour Black{0, 0, 0, 255};
} // namespace

// WCAG's ratio at its known points: black on white 21, #777777 on white just under 4.5, a
// colour against itself 1, and a see-through fill judged over the page's ground.
TEST(LookContrast, RatioMatchesKnownValues)
{
    EXPECT_NEAR(contrastRatio(Black, White), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(White, Black), 21, 1e-9);
    EXPECT_NEAR(contrastRatio({0x77, 0x77, 0x77, 255}, White), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio({0x76, 0x76, 0x76, 255}, White), 4.54, 0.01);
    EXPECT_DOUBLE_EQ(contrastRatio({12, 200, 99, 255}, {12, 200, 99, 255}), 1);

    Look clear;
    clear.fillColours = {{0, 0, 0, 0}};
    clear.textColour = Black;
    clear.over.fillColours = clear.click.fillColours = clear.highlight.fillColours = clear.fillColours;
    clear.highlight.textColour = Black;
    EXPECT_NEAR(lowestContrast(clear, White), 21, 1e-9);
    EXPECT_NEAR(lowestContrast(clear, Black), 1, 1e-9);
}

// A gradient counts at its weakest stop, and every state counts.
TEST(LookContrast, WeakestStopAndStateDecide)
{
    Look look;
    look.textColour = White;
    look.fill = FillKind::Gradient;
    look.fillColours = {Black, {0x77, 0x77, 0x77, 255}};
    EXPECT_NEAR(stateContrast(look, ButtonState::Normal, White), 4.48, 0.01);
    look.fillColours = {Black, Black};
    look.over.fillColours = QList<LookColour>{White};
    EXPECT_NEAR(stateContrast(look, ButtonState::Normal, White), 21, 1e-9);
    EXPECT_DOUBLE_EQ(lowestContrast(look, White), 1);
}

// Every preset reads at 4.5:1 or more in every state on a white or black page, High contrast at 7:1.
TEST(LookContrast, PresetsAreReadableInEveryState)
{
    for (const LookPreset &preset : lookPresets()) {
        const Look look = presetLook(preset);
        const double wanted = preset.id == "high-contrast" ? 7 : 4.5;
        for (LookColour ground : {White, Black})
            for (ButtonState state : AllButtonStates)
                EXPECT_GE(stateContrast(look, state, ground), wanted)
                    << preset.name.toStdString() << " in state " << int(state);
    }
}
