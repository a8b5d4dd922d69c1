#include "document/MenuDocument.h"
#include "tests/document/DocumentTestSupport.h"

#include <gtest/gtest.h>

namespace {
MenuDescription fullMenu()
{
    MenuDescription menu;
    menu.title = QStringLiteral("Ünser Menü");
    menu.language = "de-AT";
    menu.direction = TextDirection::RightToLeft;
    menu.description = "Line one\nline \"two\"\t\\";
    menu.style = PageStyle::Modern;
    menu.textButtons = true;
    menu.layout = FrameLayout::ThreeFrames;
    menu.vertical = false;
    menu.colour = "#FFC080";
    menu.backgroundImage = "paper.gif";
    menu.noHighlight = true;
    menu.names = {"Home", "Odd"};
    menu.table.setEntry(0, ButtonEntry{{"home.gif", "over.gif", "", "", "index.htm", "Go", "120", "30"}, {}});
    menu.table.setEntry(1, ButtonEntry{{"", "", "", "", "", "bell\x07", "007", "30px"}, {}});
    return menu;
}

QList<QByteArray> changedLines(const QByteArray &before, const QByteArray &after)
{
    const QList<QByteArray> a = before.split('\n'), b = after.split('\n');
    QList<QByteArray> changed;
    for (qsizetype k = 0; k < std::max(a.size(), b.size()); ++k) {
        if (a.value(k) != b.value(k))
            changed << b.value(k);
    }
    return changed;
}
} // namespace

// Every key in its documented order, texts in basic strings with their escapes, sizes that are
// whole numbers as numbers and any other as text, empty button values left out.
TEST(DocumentWriter, KeysInTheirOrder)
{
    EXPECT_EQ(writeDocument(fullMenu()).toStdString(), R"(format = 1

[page]
title = "Ünser Menü"
language = "de-AT"
direction = "rtl"
description = "Line one\nline \"two\"\t\\"
style = "modern"
buttons = "text"
frames = "3"
placement = "horizontal"
background-colour = "#FFC080"
background-picture = "paper.gif"
no-highlight = true
no-click = false
no-status = false

[[button]]
name = "Home"
normal = "home.gif"
over = "over.gif"
link = "index.htm"
status = "Go"
width = 120
height = 30

[[button]]
name = "Odd"
status = "bell\u0007"
width = "007"
height = "30px"
)");
    // A new window's menu: no page settings of its own, the style left to the program.
    MenuDescription fresh;
    fresh.names = {"New Button"};
    EXPECT_EQ(writeDocument(fresh).toStdString(), R"(format = 1

[page]
frames = "none"
placement = "vertical"
background-colour = "#000000"
background-picture = ""
no-highlight = false
no-click = false
no-status = false

[[button]]
name = "New Button"
)");
}

// What is written reads back as the same menu, and written again gives the same bytes.
TEST(DocumentWriter, ReadsBackTheSame)
{
    const QByteArray written = writeDocument(fullMenu());
    const DocumentRead read = parseDocument(written, "m.zelkor");
    ASSERT_TRUE(read.menu) << read.error.toStdString();
    EXPECT_EQ(*read.menu, fullMenu());
    EXPECT_EQ(writeDocument(*read.menu), written);
}

// One change of the menu is one changed line of the document.
TEST(DocumentWriter, OneChangeOneLine)
{
    const QByteArray before = writeDocument(fullMenu());
    const struct {
        std::function<void(MenuDescription &)> change;
        QByteArray line;
    } cases[] = {
        {[](MenuDescription &m) { m.title = "New"; }, "title = \"New\""},
        {[](MenuDescription &m) { m.noOnClick = true; }, "no-click = true"},
        {[](MenuDescription &m) { m.table.setValue(0, ButtonField::Link_To, "a.htm"); }, "link = \"a.htm\""},
        {[](MenuDescription &m) { m.table.setValue(1, ButtonField::Img_Width, "64"); }, "width = 64"},
        {[](MenuDescription &m) { m.names[1] = "Even"; }, "name = \"Even\""},
    };
    for (const auto &c : cases) {
        MenuDescription menu = fullMenu();
        c.change(menu);
        EXPECT_EQ(changedLines(before, writeDocument(menu)), QList<QByteArray>{c.line}) << c.line.toStdString();
    }
}

// Unknown keys go back where they stood: plain ones after the known keys of their place, tables
// after those, so the document reads back with the same keys in the same places.
TEST(DocumentWriter, KeptKeysWrittenBack)
{
    const QByteArray original = fixtureText("unknown-keys.zelkor");
    const DocumentRead read = parseDocument(original, "m.zelkor");
    ASSERT_TRUE(read.menu) << read.error.toStdString();
    const QByteArray written = writeDocument(*read.menu);
    EXPECT_EQ(written.toStdString(), R"(format = 1
theme = 'dark'

[page]
title = "T"
frames = "none"
placement = "vertical"
background-colour = "#000000"
background-picture = ""
no-highlight = false
no-click = false
no-status = false
shadow = { x = 1, y = 2 }

[page.extra]
note = 'n'

[palette]
corner = 4

[[button]]
name = "A"
caption = 'Start'

[button.style]
colour = 'red'

[[button.more]]
z = 1
)");
    const DocumentRead again = parseDocument(written, "m.zelkor");
    ASSERT_TRUE(again.menu) << again.error.toStdString();
    EXPECT_EQ(writeDocument(*again.menu), written);
    EXPECT_EQ(again.unknownKeys.size(), read.unknownKeys.size());
}
