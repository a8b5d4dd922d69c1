/*
 * Checks the way of a look from TOML to the values a button is drawn with, and back. lookFromTable
 * reads a table over a base Look and collects problems, buttonLook lays a button's table over the
 * menu's, and stateLook then fills in what a state leaves unset. In the other direction lookTable
 * keeps the keys that differ from the default and lookTableText prints them under a given header.
 * Reading back gives the same look only over the same base, here a default Look(). The presets go
 * through the same calls.
 */
#include "look/LookPresets.h"
#include "look/LookToml.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

namespace {
toml::table parsed(const char *text)
{
    // The parsed nodes keep their place in the text, counted from 1, and the lines and columns of
    // the problems rest on it.
    return toml::parse(text);
}

Look lookOf(const char *text, QList<LookProblem> *problems = nullptr)
{
    // The base is a default Look, so a test can compare the result with Look() to see that nothing
    // was changed.
    return lookFromTable(parsed(text), Look(), problems);
}
} // namespace

// Every kind of key takes a good value and refuses a bad one, with the value's line and column,
// leaving the look as it was.
TEST(LookToml, KeysTakeGoodValuesAndReportBadOnes)
{
    // Some rows show a second accepted form: one font or one colour without a list becomes a list
    // of one, and letter-spacing takes a whole number as well as a fraction. A colour of six
    // digits gets alpha 255, while the last two of eight digits are the alpha. The last row also
    // checks that a state's key left out stays unset rather than zero.
    const struct {
        const char *text;
        bool (*holds)(const Look &);
    } good[] = {
        {"shape = \"pill\"", [](const Look &l) { return l.shape == LookShape::Pill; }},
        {"tab-edge = \"left\"", [](const Look &l) { return l.tabEdge == TabEdge::Left; }},
        {"radius = 0", [](const Look &l) { return l.radius == 0; }},
        {"width = 120\nheight = 30", [](const Look &l) { return l.width == 120 && l.height == 30; }},
        {"same-width = true", [](const Look &l) { return l.sameWidth; }},
        {"font = \"DejaVu Serif\"", [](const Look &l) { return l.fontFamilies == QStringList{"DejaVu Serif"}; }},
        {"font = [\"Nowhere Sans\", \"DejaVu Sans\"]",
         [](const Look &l) { return l.fontFamilies == QStringList{"Nowhere Sans", "DejaVu Sans"}; }},
        {"letter-spacing = 1.5", [](const Look &l) { return l.letterSpacing == 1.5; }},
        {"letter-spacing = 2", [](const Look &l) { return l.letterSpacing == 2; }},
        {"text-colour = \"#112233\"", [](const Look &l) { return l.textColour == LookColour{0x11, 0x22, 0x33, 255}; }},
        {"shadow-colour = \"#0000007f\"", [](const Look &l) { return l.shadowColour.alpha == 0x7F; }},
        {"fill = \"gradient\"\nfill-colours = [\"#FF0000\", \"#00FF00\", \"#0000FF\"]",
         [](const Look &l) { return l.fill == FillKind::Gradient && l.fillColours.size() == 3; }},
        {"fill-colours = \"#FF0000\"", [](const Look &l) { return l.fillColours.size() == 1; }},
        {"gloss = 0.5", [](const Look &l) { return l.gloss == 0.5; }},
        {"icon = \"icons/home.svg\"\nicon-side = \"top\"\nicon-tint = false",
         [](const Look &l) { return l.icon == "icons/home.svg" && l.iconSide == IconSide::Top && !l.iconTinted; }},
        {"[over]\ntext-colour = \"#000000\"\n[click]\noffset = 2",
         [](const Look &l) { return l.over.textColour && l.click.offset == 2 && !l.highlight.offset; }},
    };
    for (const auto &row : good) {
        QList<LookProblem> problems;
        EXPECT_TRUE(row.holds(lookOf(row.text, &problems))) << row.text;
        EXPECT_TRUE(problems.isEmpty()) << row.text << ": " << problems.value(0).message.toStdString();
    }

    // The column is where the value starts: in radius = -1 that is 10. For a list it is the
    // opening bracket, so the 3 among the fill colours is reported at 16 and not at its own place.
    // A key inside a state's table is named with the state in front, as in click.offset.
    const struct {
        const char *text;
        const char *key;
        const char *message;
        int column;
    } bad[] = {
        {"shape = \"star\"", "shape", "must be one of: rectangle, rounded, pill, tab", 9},
        {"radius = -1", "radius", "must be a whole number from 0 to 500", 10},
        {"radius = 2.5", "radius", "must be a whole number from 0 to 500", 10},
        {"font-size = \"14\"", "font-size", "must be a whole number from 4 to 400", 13},
        {"italic = 1", "italic", "must be true or false", 10},
        {"font = []", "font", "must be a font family, or a list of them in the order they are tried", 8},
        {"text-colour = \"red\"", "text-colour", "must be a colour, \"#RRGGBB\" or \"#RRGGBBAA\"", 15},
        {"fill-colours = [\"#FF0000\", 3]", "fill-colours",
         "must be a colour or a list of two or three, \"#RRGGBB\" or \"#RRGGBBAA\"", 16},
        {"fill-colours = [\"#FF0000\", \"#FF0000\", \"#FF0000\", \"#FF0000\"]", "fill-colours",
         "must be a colour or a list of two or three, \"#RRGGBB\" or \"#RRGGBBAA\"", 16},
        {"gloss = 2", "gloss", "must be a number from 0 to 1", 9},
        {"over = 3", "over", "must be a table of the state's changes", 8},
        {"[click]\noffset = \"down\"", "click.offset", "must be a whole number from -50 to 50", 10},
    };
    for (const auto &row : bad) {
        QList<LookProblem> problems;
        // A refused value must leave no part behind: the good first colour of [\"#FF0000\", 3] is
        // not taken either.
        EXPECT_EQ(lookOf(row.text, &problems), Look()) << row.text;
        ASSERT_EQ(problems.size(), 1) << row.text;
        EXPECT_EQ(problems[0].key, QString::fromUtf8(row.key));
        EXPECT_EQ(problems[0].message, QString::fromUtf8(row.message));
        EXPECT_EQ(problems[0].column, row.column) << row.text;
    }
}

// Keys no look knows are reported at their line and left in the table, so a save keeps them.
TEST(LookToml, UnknownKeysAreReportedAndKept)
{
    const toml::table table = parsed("radius = 3\nsparkle = true\n[over]\nwobble = 1\n");
    QList<LookProblem> problems;
    EXPECT_EQ(lookFromTable(table, Look(), &problems).radius, 3);
    ASSERT_EQ(problems.size(), 2);
    EXPECT_EQ(problems[0], (LookProblem{"sparkle", "is no key of a look; kept as it is", 2, 11, true}));
    EXPECT_EQ(problems[1].key, "over.wobble");
    EXPECT_EQ(problems[1].line, 4);
    // The text is made from the table and not from the Look, which has no field for sparkle or
    // wobble. The name given is put before the nested headers too, so [over] comes out as
    // [look.over].
    EXPECT_TRUE(lookTableText(table, "look").contains("sparkle = true\n"));
    EXPECT_TRUE(lookTableText(table, "look").contains("[look.over]\nwobble = 1\n"));
}

// A button's table overrides the menu's key by key, a state's keys one by one; what neither sets
// stays the default, and the button's states are derived from its own fill.
TEST(LookToml, ButtonOverridesTheMenuKeyByKey)
{
    const toml::table menu = parsed("radius = 9\nfill-colours = [\"#336699\"]\n[over]\ntext-colour = \"#FFFF00\"\n");
    const toml::table button = parsed("fill-colours = [\"#993333\"]\n[over]\nborder-colour = \"#000000\"\n");
    // Both tables have an [over], and the result must hold the menu's yellow text beside the
    // button's black border; replacing the whole state table would lose the yellow.
    const Look look = buttonLook(&menu, &button);
    EXPECT_EQ(look.radius, 9);
    EXPECT_EQ(look.fillColours, (QList<LookColour>{{0x99, 0x33, 0x33, 255}}));
    EXPECT_EQ(look.over.textColour, (LookColour{0xFF, 0xFF, 0, 255}));
    EXPECT_EQ(look.over.borderColour, (LookColour{0, 0, 0, 255}));
    EXPECT_EQ(look.padding, Look().padding);
    // No table sets a fill for over, so stateLook lightens the normal fill after the merge: the
    // button's #993333, not the menu's #336699.
    EXPECT_EQ(stateLook(look, ButtonState::Over).fillColours, (QList<LookColour>{lighterColour({0x99, 0x33, 0x33, 255})}));
    EXPECT_EQ(buttonLook(&menu, nullptr).fillColours, (QList<LookColour>{{0x33, 0x66, 0x99, 255}}));
}

// Left out, the states follow the normal look: over lighter, click darker and a pixel down,
// highlight in the accent with the more readable of dark and white text; each can be set.
TEST(LookToml, StatesAreDerivedUnlessSet)
{
    Look look;
    // A middle grey leaves room both ways; from pure white or pure black one of the strict
    // comparisons below could not hold.
    look.fillColours = {{100, 100, 100, 255}};
    look.accent = {255, 255, 0, 255};
    EXPECT_GT(relativeLuminance(stateLook(look, ButtonState::Over).fillColours[0]), relativeLuminance(look.fillColours[0]));
    EXPECT_LT(relativeLuminance(stateLook(look, ButtonState::Click).fillColours[0]), relativeLuminance(look.fillColours[0]));
    EXPECT_EQ(stateLook(look, ButtonState::Click).offset, 1);
    EXPECT_EQ(stateLook(look, ButtonState::Over).offset, 0);
    EXPECT_EQ(stateLook(look, ButtonState::Highlight).fillColours, (QList<LookColour>{{255, 255, 0, 255}}));
    // Yellow has a luminance of about 0.93, so white text on it would reach only about 1.07:1, and
    // the dark text is the one expected.
    EXPECT_LT(relativeLuminance(stateLook(look, ButtonState::Highlight).textColour), 0.1);
    // Zero here is a set value and must win over the derived offset of 1; only an offset left
    // unset is derived.
    look.click.offset = 0;
    look.highlight.textColour = LookColour{1, 2, 3, 255};
    EXPECT_EQ(stateLook(look, ButtonState::Click).offset, 0);
    EXPECT_EQ(stateLook(look, ButtonState::Highlight).textColour, (LookColour{1, 2, 3, 255}));
}

// A look written as text and read again is the same look; only what differs from the base is
// written, in the documented order, states last.
TEST(LookToml, WrittenLookReadsBackTheSame)
{
    for (const LookPreset &preset : lookPresets()) {
        const Look look = presetLook(preset);
        const QString text = lookTableText(lookTable(look), "look");
        const toml::table again = toml::parse(text.toStdString());
        QList<LookProblem> problems;
        // Keys equal to the default were not written, so they have to come from the Look() given
        // as the base.
        EXPECT_EQ(lookFromTable(*again["look"].as_table(), Look(), &problems), look) << text.toStdString();
        EXPECT_TRUE(problems.isEmpty()) << preset.name.toStdString();
    }
    // The fields are set out of order on purpose of the check: shape and font must still be
    // written before the click table. A single font is written as a list, with its quotes escaped.
    Look look;
    look.click.offset = 3;
    look.shape = LookShape::Tab;
    look.fontFamilies = {"A \"quoted\" font"};
    EXPECT_EQ(lookTableText(lookTable(look), "button.look"),
              "[button.look]\nshape = \"tab\"\nfont = [\"A \\\"quoted\\\" font\"]\n\n[button.look.click]\noffset = 3\n");
}

// The eight presets come in the guide's order, each read without a problem, found by name or id.
TEST(LookPresets, EightPresetsReadCleanly)
{
    QStringList names;
    for (const LookPreset &preset : lookPresets()) {
        names << preset.name;
        const toml::table document = toml::parse(preset.text.toStdString());
        // The next read dereferences as_table(), which is null when there is no such table, so the
        // test has to stop here in that case.
        ASSERT_TRUE(document["look"].is_table()) << preset.id.toStdString();
        QList<LookProblem> problems;
        // Only the problems matter here, not the look returned. Unknown keys are reported as
        // problems too, so a misspelt key in a preset's text fails the test.
        lookFromTable(*document["look"].as_table(), Look(), &problems);
        EXPECT_TRUE(problems.isEmpty()) << preset.id.toStdString() << ": " << problems.value(0).key.toStdString();
    }
    EXPECT_EQ(names, (QStringList{"Flat", "Pill", "Glossy", "Outline", "Tab (top)", "Tab (left)", "Classic bevel",
                                  "High contrast"}));
    // The results are pointers, so equality means the very same preset, found once by its name in
    // other letter case and once by its id.
    EXPECT_EQ(findLookPreset("tab (LEFT)"), findLookPreset("tab-left"));
    EXPECT_EQ(presetLook(*findLookPreset("tab-left")).tabEdge, TabEdge::Left);
    EXPECT_EQ(findLookPreset("sparkly"), nullptr);
}
