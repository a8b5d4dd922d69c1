#include "model/ColorValue.h"

#include <QString>

#include <gtest/gtest.h>

// A page colour is a hex colour of three or six digits or a name of letters, and nothing more:
// no blank, no line end, no other character around it.
TEST(isPageColour, HexOrAName)
{
    const struct {
        const char *text;
        bool colour;
    } cases[] = {
        {"#FFF", true},     {"#a0b1c2", true},  {"#ABCDEF", true},  {"white", true},    {"PapayaWhip", true},
        {"", false},        {"#", false},       {"#FF", false},     {"#FFFF", false},   {"#FFFFF", false},
        {"#FFFFFFF", false}, {"#GGG", false},   {"#FFF\n", false},  {"red\n", false},   {" red", false},
        {"red;", false},    {"navy blue", false}, {"#FF F", false}, {"rgb(1,2,3)", false}, {"r\u00e9d", false},
        {"##FFF", false},   {"12", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isPageColour(QString::fromUtf8(c.text)), c.colour) << c.text;
}
