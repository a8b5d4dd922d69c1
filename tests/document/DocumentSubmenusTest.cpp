#include "document/MenuDocument.h"
#include "scheme/MenuFile.h"

#include <gtest/gtest.h>

namespace {
const QString Path = QStringLiteral("menu.zelkor");

// Products with two sub-buttons, the second with a look and a table of its own, then Contact.
const QByteArray Submenus = R"(format = 1

[[button]]
name = "Products"
link = "products.htm"

[[button.sub]]
name = "Shoes"
link = "shoes.htm"

[[button.sub]]
name = "Hats"
normal = "hats.gif"
mood = "sunny"

[button.sub.look]
shape = "pill"

[button.sub.extra]
note = 1

[[button]]
name = "Contact"
)";
} // namespace

// Sub-buttons follow their top button in menu order, marked as sub-buttons, each with its own
// values, look, kept keys and lines.
TEST(DocumentSubmenus, SubButtonsReadInMenuOrder)
{
    const DocumentRead read = parseDocument(Submenus, Path);
    ASSERT_TRUE(read.menu) << read.error.toStdString();
    const MenuDescription &menu = *read.menu;
    EXPECT_EQ(menu.names, QStringList({"Products", "Shoes", "Hats", "Contact"}));
    const bool subs[] = {false, true, true, false};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(menu.table.entry(k).sub, subs[k]) << k;
    EXPECT_EQ(menu.table.value(1, ButtonField::Link_To), "shoes.htm");
    const ButtonEntry &hats = menu.table.entry(2);
    EXPECT_EQ(hats[ButtonField::Normal_Button], "hats.gif");
    EXPECT_EQ(hats.look, "[button.sub.look]\nshape = \"pill\"\n");
    ASSERT_EQ(hats.kept.size(), 2);
    EXPECT_EQ(hats.kept[0], (KeptKey{"button.sub.mood", "mood = 'sunny'\n", 14, false}));
    EXPECT_EQ(hats.kept[1], (KeptKey{"button.sub.extra", "[button.sub.extra]\nnote = 1\n", 19, true}));
    EXPECT_EQ(read.unknownKeys, QStringList({"menu.zelkor:14: warning: unknown key button.sub.mood: kept as it is",
                                             "menu.zelkor:19: warning: unknown key button.sub.extra: kept as it is"}));
    ASSERT_EQ(read.lines.size(), 4);
    EXPECT_EQ(read.lines[1].name, 8);
    EXPECT_EQ(read.lines[1].values[std::size_t(ButtonField::Link_To)], 9);
    EXPECT_EQ(read.lines[2].values[std::size_t(ButtonField::Normal_Button)], 13);
    EXPECT_EQ(read.lines[3].name, 23);
}

// A sub-button holding sub-buttons, or a sub that is no list of tables, refuses the document at
// its place.
TEST(DocumentSubmenus, OneLevelDeep)
{
    const struct {
        QByteArray text;
        const char *error;
    } cases[] = {
        {"format = 1\n[[button]]\nname = \"A\"\n[[button.sub]]\nname = \"B\"\n[[button.sub.sub]]\nname = \"C\"\n",
         "menu.zelkor:6:1: error: a sub-button holds no sub-buttons: a menu is one level deep"},
        {"format = 1\n[[button]]\nsub = 3\n", "menu.zelkor:3:7: error: button.sub must be a list of tables: [[button.sub]]"},
    };
    for (const auto &c : cases) {
        const DocumentRead read = parseDocument(c.text, Path);
        EXPECT_FALSE(read.menu) << c.text.toStdString();
        EXPECT_EQ(read.error.toStdString(), c.error);
    }
}

// The 51 slots count top and sub-buttons alike; the rest are counted and left out from the first
// that finds no slot, a top button left out with its sub-buttons.
TEST(DocumentSubmenus, SubButtonsCountAgainstTheSlots)
{
    QByteArray text = "format = 1\n";
    for (int k = 0; k < 26; ++k)
        text += "[[button]]\nname = \"T" + QByteArray::number(k) + "\"\n[[button.sub]]\nname = \"S" +
                QByteArray::number(k) + "\"\n";
    text += "[[button]]\nname = \"Late\"\n[[button.sub]]\n[[button.sub]]\n";
    const DocumentRead read = parseDocument(text, Path);
    ASSERT_TRUE(read.menu);
    EXPECT_EQ(read.menu->buttonCount(), ButtonTable::SlotCount);
    EXPECT_EQ(read.menu->names.last(), "T25");
    EXPECT_EQ(read.buttonsLeftOut, 4);
    EXPECT_EQ(read.firstLeftOutLine, 2 + 4 * 25 + 2);
}

// A document with submenus is written back byte for byte, and a button that changed level in the
// window has its tables written under its new place.
TEST(DocumentSubmenus, RoundTripsAndTablesFollowTheLevel)
{
    const DocumentRead read = parseDocument(Submenus, Path);
    ASSERT_TRUE(read.menu) << read.error.toStdString();
    const QByteArray written = writeDocument(*read.menu);
    const DocumentRead again = parseDocument(written, Path);
    ASSERT_TRUE(again.menu) << again.error.toStdString() << written.toStdString();
    EXPECT_EQ(again.menu->names, read.menu->names);
    for (int k = 0; k < read.menu->buttonCount(); ++k)
        EXPECT_EQ(again.menu->table.entry(k).sub, read.menu->table.entry(k).sub) << k;
    EXPECT_EQ(writeDocument(*again.menu), written);
    EXPECT_TRUE(written.contains("[[button.sub]]\nname = \"Hats\"\nnormal = \"hats.gif\"\nmood = 'sunny'\n\n"
                                 "[button.sub.look]\nshape = \"pill\"\n\n[button.sub.extra]\nnote = 1\n"))
        << written.toStdString();

    MenuDescription moved = *read.menu;
    ButtonEntry hats = moved.table.entry(2);
    hats.sub = false;
    moved.table.setEntry(2, hats);
    ButtonEntry contact = moved.table.entry(3);
    contact.sub = true;
    contact.look = "[button.look]\nshape = \"tab\"\n\n[button.look.over]\noffset = 1\n";
    moved.table.setEntry(3, contact);
    const QByteArray rewritten = writeDocument(moved);
    EXPECT_TRUE(rewritten.contains("[[button]]\nname = \"Hats\"\nnormal = \"hats.gif\"\nmood = 'sunny'\n\n"
                                   "[button.look]\nshape = \"pill\"\n\n[button.extra]\nnote = 1\n"))
        << rewritten.toStdString();
    EXPECT_TRUE(rewritten.contains("[[button.sub]]\nname = \"Contact\"\n\n[button.sub.look]\nshape = \"tab\"\n\n"
                                   "[button.sub.look.over]\noffset = 1\n"))
        << rewritten.toStdString();
    const DocumentRead movedBack = parseDocument(rewritten, Path);
    ASSERT_TRUE(movedBack.menu) << movedBack.error.toStdString();
    EXPECT_EQ(movedBack.menu->table.entry(3).look, "[button.sub.look]\nshape = \"tab\"\n\n[button.sub.look.over]\noffset = 1\n");
    EXPECT_TRUE(movedBack.menu->table.entry(3).sub);
    EXPECT_FALSE(movedBack.menu->table.entry(2).sub);
}

// A first button marked as a sub-button is written as a top button: a document can't say otherwise.
TEST(DocumentSubmenus, FirstButtonIsWrittenAsATopButton)
{
    MenuDescription menu;
    menu.names = {"A", "B"};
    ButtonEntry sub;
    sub.sub = true;
    menu.table.setEntry(0, sub);
    menu.table.setEntry(1, sub);
    EXPECT_EQ(writeDocument(menu), "format = 1\n\n[page]\nframes = \"none\"\nplacement = \"vertical\"\n"
                                   "background-colour = \"#000000\"\nbackground-picture = \"\"\nno-highlight = false\n"
                                   "no-click = false\nno-status = false\n\n[[button]]\nname = \"A\"\n\n"
                                   "[[button.sub]]\nname = \"B\"\n");
}

// A scheme has one list of buttons: each submenu is named with the sub-buttons it would flatten.
TEST(DocumentSubmenus, SchemeNamesTheSubmenusItFlattens)
{
    const DocumentRead read = parseDocument(Submenus + "\n[[button.sub]]\nname = \"Mail\"\n", Path);
    ASSERT_TRUE(read.menu) << read.error.toStdString();
    const QStringList lost = schemeLeavesOut(*read.menu, LossScope::Window);
    EXPECT_TRUE(lost.contains("the submenu of button \"Products\" (\"Shoes\", \"Hats\" would become top buttons)"))
        << lost.join('\n').toStdString();
    EXPECT_TRUE(lost.contains("the submenu of button \"Contact\" (\"Mail\" would become a top button)"))
        << lost.join('\n').toStdString();
}
