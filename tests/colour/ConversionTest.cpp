#include "colour/ColourText.h"
#include "colour/WebSafe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {
constexpr ColorValue allColours = 0x1000000;

struct ColourToText {
    ColorValue colour;
    const char *text;
};

struct TextToText {
    const char *input;
    const char *output;
};

struct TextToColour {
    const char *text;
    ColorValue colour;
};

// The colours from 0 to 0xFFFFFF for which holds() is false, at most a few: the range is
// shared out over the cores, as the unoptimised build takes half a minute on one.
std::vector<ColorValue> coloursWhereFails(const std::function<bool(ColorValue)> &holds)
{
    const int workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<ColorValue> failing;
    std::mutex failingLock;
    std::atomic<bool> enough = false;
    std::vector<std::thread> threads;
    for (int worker = 0; worker < workers; ++worker) {
        threads.emplace_back([&, worker] {
            for (ColorValue colour = worker; colour < allColours && !enough; colour += workers) {
                if (holds(colour))
                    continue;
                const std::lock_guard lock(failingLock);
                failing.push_back(colour);
                enough = failing.size() >= 10;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    return failing;
}
// The channels red first, as the colour window's labels show them one by one.
QString channelsText(ColorValue colour)
{
    return QStringLiteral("%1,%2,%3").arg(redOf(colour)).arg(greenOf(colour)).arg(blueOf(colour));
}
} // namespace

// A colour value reads as its red, green and blue bytes, red in the low byte.
TEST(ColorValue, ChannelsRedFirst)
{
    const ColourToText cases[]{
        {0x00FF8040, "64,128,255"}, {0, "0,0,0"}, {16777215, "255,255,255"}, {0x00010000, "0,0,1"},
        {0x000000FF, "255,0,0"},
    };
    for (const ColourToText &row : cases)
        EXPECT_EQ(channelsText(row.colour), row.text) << row.colour;
}

// Hex digits are upper case, red first, two per channel with a leading zero below 16.
TEST(hexDigitsOf, SixUpperCaseDigits)
{
    const ColourToText cases[]{
        {0, "000000"},
        {0x00FF8040, "4080FF"},
        {0x000A0B0C, "0C0B0A"},
        {16777215, "FFFFFF"},
        {colorValue(5, 255, 0), "05FF00"},
        {colorValue(171, 16, 15), "AB100F"},
    };
    for (const ColourToText &row : cases)
        EXPECT_EQ(hexDigitsOf(row.colour), row.text) << row.colour;
}

// Each pair gives one channel; a junk character counts 0 on its own, its partner still counts.
TEST(colourOfHexDigits, PairsWithJunkDigits)
{
    const TextToText cases[]{
        {"FF8040", "255,128,64"}, {"ff8040", "255,128,64"}, {"G08040", "0,128,64"},
        {"FG8040", "240,128,64"}, {"000000", "0,0,0"},      {"aBcDeF", "171,205,239"},
        {"F 8040", "240,128,64"}, {"12345", "18,52,80"},
    };
    for (const TextToText &row : cases)
        EXPECT_EQ(channelsText(colourOfHexDigits(QString::fromLatin1(row.input))), row.output) << row.input;
}

// Letters A to F in either case, then texts from "0" to "9" by code comparison, else "0".
TEST(hexDigitValue, OrderOfComparisons)
{
    const TextToText cases[]{
        {"a", "10"}, {"A", "10"}, {"b", "11"}, {"C", "12"}, {"d", "13"}, {"E", "14"},
        {"f", "15"}, {"F", "15"}, {"0", "0"},  {"9", "9"},  {"5", "5"},  {"G", "0"},
        {"g", "0"},  {" ", "0"},  {"", "0"},   {"#", "0"},  {":", "0"},  {"/", "0"},
    };
    for (const TextToText &row : cases)
        EXPECT_EQ(QString::number(hexDigitValue(QString::fromLatin1(row.input))), row.output)
            << '"' << row.input << '"';
}

// Each channel snaps to the nearest multiple of 51; the edges fall halfway between two multiples.
TEST(webSafeChannel, EdgesOfTheTable)
{
    const std::pair<int, int> cases[]{
        {0, 0},     {25, 0},    {26, 51},   {76, 51},   {77, 102},  {127, 102},
        {128, 153}, {178, 153}, {179, 204}, {229, 204}, {230, 255}, {255, 255},
    };
    for (const auto &[channel, snapped] : cases)
        EXPECT_EQ(webSafeChannel(channel), snapped) << channel;
}

// Snapping works channel by channel and drops the bits above blue.
TEST(webSafeColour, SnapsEachChannel)
{
    const std::pair<ColorValue, ColorValue> cases[]{
        {0x00FF8040, 0x00FF9933},
        {0x00000000, 0x00000000},
        {0x00FFFFFF, 0x00FFFFFF},
        {0x7F191A4D, 0x00003366},
        {static_cast<ColorValue>(0xFF000000), 0},
    };
    for (const auto &[colour, snapped] : cases)
        EXPECT_EQ(webSafeColour(colour), snapped) << std::hex << colour;
    EXPECT_EQ("#" + hexDigitsOf(webSafeColour(0x00FF8040)), "#3399FF");
}

// The last six characters are read as RRGGBB; one bad character spoils its whole pair.
TEST(colourOfHexPairs, PairsOfTheTail)
{
    const TextToColour cases[]{
        {"#3399FF", 0x00FF9933},   {"#FG8040", 0x00408000}, {"#ff8040", 0x004080FF}, {"3399FF", 0x00FF9933},
        {"xx#3399FF", 0x00FF9933}, {"#GG0000", 0},          {"#1 2345", 0x00452300}, {"", 0},
        {"#FF", 0x00FF0F00},       {"#-10000", 0x00000000}, {"#+F0000", 0},
    };
    for (const TextToColour &row : cases)
        EXPECT_EQ(colourOfHexPairs(QString::fromLatin1(row.text)), row.colour) << row.text;
}

// Over every colour: its hex text is the RRGGBB of its bytes, and reading it back gives the colour.
TEST(ColourRoundTrip, EveryColour)
{
    // The expected text by a table, not by printf: 16.7 million formatted strings would cost the
    // test most of its time.
    const auto roundTrips = [](ColorValue colour) {
        static constexpr char hex[] = "0123456789ABCDEF";
        char expected[6];
        int at = 0;
        for (int channel : {redOf(colour), greenOf(colour), blueOf(colour)}) {
            expected[at++] = hex[channel >> 4];
            expected[at++] = hex[channel & 0xF];
        }
        const QString digits = hexDigitsOf(colour);
        return digits == QLatin1StringView(expected, 6) && colourOfHexPairs(digits) == colour;
    };
    for (ColorValue colour : coloursWhereFails(roundTrips))
        ADD_FAILURE() << colour << " gave " << ("#" + hexDigitsOf(colour)).toStdString();
}

// Over every colour: a snapped colour is web-safe, and snapping it again changes nothing.
TEST(webSafeColour, SnappingTwiceChangesNothing)
{
    const auto settled = [](ColorValue colour) {
        const ColorValue snapped = webSafeColour(colour);
        const bool webSafe =
            redOf(snapped) % 51 == 0 && greenOf(snapped) % 51 == 0 && blueOf(snapped) % 51 == 0;
        return webSafe && webSafeColour(snapped) == snapped;
    };
    for (ColorValue colour : coloursWhereFails(settled))
        ADD_FAILURE() << colour << " snapped to " << webSafeColour(colour);
}
