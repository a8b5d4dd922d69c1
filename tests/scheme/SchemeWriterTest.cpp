#include "scheme/SchemeFile.h"
#include "tests/scheme/SchemeTestSupport.h"

#include <gtest/gtest.h>

namespace {
MenuDescription awkwardMenu()
{
    MenuDescription menu;
    menu.names = QStringList{R"(Say "hi")", "  a, b  ", QString::fromUtf8("Ünïcødé €"), ""};
    menu.backgroundImage = R"(bg "quoted".gif)";
    menu.colour = "#GG,00";
    menu.noOnClick = true;
    menu.noStatusBar = true;
    menu.vertical = false;
    const QStringList values{R"(")", R"("")", ",", " lead", "trail ", QString::fromUtf8("日本.gif"),
                             "",     "a\"b,c"};
    for (int k = 0; k < 3; ++k) {
        for (int field = 0; field < 8; ++field)
            menu.table.setValue(k, AllButtonFields[field], values[(field + k) % values.size()]);
    }
    return menu;
}
} // namespace

// A fresh window's description is written as the fourteen lines, every one ended by CR LF.
TEST(SchemeWriter, FreshWindowBytes)
{
    MenuDescription fresh;
    fresh.names = QStringList{"New Button"};
    EXPECT_EQ(writeScheme(fresh),
              QByteArray("\"\",\"#000000\"\r\n0\r\n0\r\n0\r\n1\r\n\"New Button\"\r\n"
                         "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"));
}

// Switches in the file's order, and a quote inside a text doubled.
TEST(SchemeWriter, SwitchesAndQuotes)
{
    MenuDescription menu;
    menu.names = QStringList{R"(Say "hi")"};
    menu.noOnClick = true;
    menu.noHighlight = false;
    menu.noStatusBar = true;
    menu.vertical = false;
    menu.table.setValue(0, ButtonField::Img_Height, R"(")");
    const QList<QByteArray> lines = writeScheme(menu).split('\n');
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines.mid(1, 4), (QList<QByteArray>{"1\r", "0\r", "1\r", "0\r"}));
    EXPECT_EQ(lines[5], "\"Say \"\"hi\"\"\"\r");
    EXPECT_EQ(lines[13], "\"\"\"\"\r");
}

// Whatever the texts hold, reading a written scheme gives the description back.
TEST(SchemeWriter, ReadsBackWhatItWrote)
{
    const MenuDescription menu = awkwardMenu();
    const SchemeReadResult read = parseScheme(writeScheme(menu));
    ASSERT_TRUE(read.content) << read.error.toStdString();
    expectSameDescription(descriptionFromScheme(*read.content), menu);
}
