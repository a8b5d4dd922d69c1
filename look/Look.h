#pragma once

#include "look/LookColour.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How Zelkor draws a button's pictures: one description for the whole menu, which a button may
// override key by key. Sizes are pixels at 1x.
enum class LookShape { Rectangle, Rounded, Pill, Tab };
// The side a tab stands out on: its corners there are rounded, the opposite side is straight.
enum class TabEdge { Top, Bottom, Left, Right };
enum class FillKind { Solid, Split, Gradient };
enum class TextAlignment { Left, Centre, Right };
enum class IconSide { Left, Right, Top, Bottom };
enum class ButtonState { Normal, Over, Click, Highlight };

inline constexpr ButtonState AllButtonStates[] = {ButtonState::Normal, ButtonState::Over, ButtonState::Click,
                                                  ButtonState::Highlight};

// A state's changes of the normal look; what is left out is derived from it.
struct StateChanges {
    std::optional<QList<LookColour>> fillColours;
    std::optional<LookColour> textColour;
    std::optional<LookColour> borderColour;
    std::optional<LookColour> shadowColour;
    std::optional<int> offset;

    friend bool operator==(const StateChanges &, const StateChanges &) = default;
};

struct Look {
    LookShape shape = LookShape::Rounded;
    int radius = 6;
    TabEdge tabEdge = TabEdge::Top;

    // A width or height of 0 is taken from the text.
    int width = 0;
    int height = 0;
    int padding = 14;
    int paddingY = 7;
    int minWidth = 0;
    bool sameWidth = false;

    QStringList fontFamilies = {QStringLiteral("DejaVu Sans")};
    int fontSize = 14;
    int fontWeight = 400;
    bool italic = false;
    double letterSpacing = 0;
    TextAlignment alignment = TextAlignment::Centre;
    LookColour textColour = {255, 255, 255, 255};

    FillKind fill = FillKind::Solid;
    // One colour for a solid fill, two for a split one, two or three stops for a gradient.
    QList<LookColour> fillColours = {{0x1D, 0x4F, 0x91, 255}};
    // Degrees, as CSS draws them: 0 runs upwards, 90 to the right, 180 downwards.
    double gradientAngle = 180;
    int borderWidth = 0;
    LookColour borderColour = {0x14, 0x3A, 0x6B, 255};

    int shadowX = 0;
    int shadowY = 0;
    int shadowBlur = 0;
    LookColour shadowColour = {0, 0, 0, 0x60};
    // The inner top highlight, 0 (none) to 1.
    double gloss = 0;
    int textShadowX = 0;
    int textShadowY = 0;
    LookColour textShadowColour = {0, 0, 0, 0};

    QString icon;
    int iconSize = 16;
    int iconGap = 6;
    IconSide iconSide = IconSide::Left;
    bool iconTinted = true;

    // The highlight state's fill where it names none.
    LookColour accent = {0xE0, 0x8A, 0x1E, 255};
    StateChanges over;
    StateChanges click;
    StateChanges highlight;

    friend bool operator==(const Look &, const Look &) = default;
};

// What one state draws: the normal look with the state's changes, the rest derived.
struct StateLook {
    QList<LookColour> fillColours;
    LookColour textColour;
    LookColour borderColour;
    LookColour shadowColour;
    LookColour textShadowColour;
    int offset = 0;
};

StateLook stateLook(const Look &look, ButtonState state);
// The file name ending of a state's picture: "", "-over", "-click", "-hi".
QString stateEnding(ButtonState state);
