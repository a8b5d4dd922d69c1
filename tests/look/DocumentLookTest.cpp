/*
 * Checks how a menu document's looks travel from text to drawn pictures: parseDocument reads them,
 * writeDocument writes them back, menuLooks works out each drawn button's look, and
 * schemeLeavesOut names what a scheme would lose. The description keeps a look as TOML text
 * together with its header, on the menu and on the entries of its table; menuLooks turns that text
 * into values such as shape and radius. A bad value leaves the menu unset and fills the error
 * instead, so a test asserts on the menu before it dereferences it.
 */
#include "document/MenuDocument.h"
#include "scheme/MenuFile.h"
#include "look/MenuLooks.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

namespace {
// The key sparkle stands on the fifth line, the number the expected warning carries, so a line
// added above it changes that expectation. Home has a label, a fingerprint and a look of its own;
// Plain has only a name and so covers the fallbacks.
const QByteArray WithLooks = "format = 1\n"
                             "\n"
                             "[look]\n"
                             "shape = \"pill\"\n"
                             "sparkle = 1\n"
                             "\n"
                             "[look.over]\n"
                             "text-colour = \"#FFFF00\"\n"
                             "\n"
                             "[[button]]\n"
                             "name = \"Home\"\n"
                             "label = \"Start here\"\n"
                             "fingerprint = \"0123456789abcdef\"\n"
                             "\n"
                             "[button.look]\n"
                             "radius = 3\n"
                             "\n"
                             "[[button]]\n"
                             "name = \"Plain\"\n";
} // namespace

// The document holds the menu's look, a button's label, look and fingerprint; they are read, and
// written back as they were, the looks' unknown keys reported at their line and kept.
TEST(DocumentLook, LookKeysReadAndWriteBack)
{
    const DocumentRead read = parseDocument(WithLooks, "menu.zelkor");
    ASSERT_TRUE(read.menu) << read.error.toStdString();
    const MenuDescription &menu = *read.menu;
    // The kept text runs from the header through the nested [look.over]; the blank line before
    // [[button]] is not part of it.
    EXPECT_EQ(menu.look, "[look]\nshape = \"pill\"\nsparkle = 1\n\n[look.over]\ntext-colour = \"#FFFF00\"\n");
    EXPECT_EQ(menu.table.entry(0).label, "Start here");
    EXPECT_EQ(menu.table.entry(0).fingerprint, "0123456789abcdef");
    EXPECT_EQ(menu.table.entry(0).look, "[button.look]\nradius = 3\n");
    EXPECT_TRUE(menu.table.entry(1).look.isEmpty());
    EXPECT_EQ(read.unknownKeys, QStringList{"menu.zelkor:5: warning: unknown key look.sparkle: kept as it is"});

    const QByteArray written = writeDocument(menu);
    EXPECT_TRUE(written.contains("[look]\nshape = \"pill\"\nsparkle = 1\n\n[look.over]\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("name = \"Home\"\nlabel = \"Start here\"\nfingerprint = \"0123456789abcdef\"\n\n"
                                 "[button.look]\nradius = 3\n"))
        << written.toStdString();
    // Equal menus show that nothing was lost on the way, and equal bytes that a second write
    // changes nothing more.
    const DocumentRead again = parseDocument(written, "menu.zelkor");
    ASSERT_TRUE(again.menu);
    EXPECT_EQ(*again.menu, menu);
    EXPECT_EQ(writeDocument(*again.menu), written);

    const MenuLooks looks = menuLooks(menu);
    // Plain has no look of its own, yet index 1 is listed because the menu has one. Picture 0
    // combines pill from the menu with radius 3 from Home's table; picture 1 has the default
    // radius, as neither table sets it for Plain.
    EXPECT_EQ(looks.buttons, (QList<int>{0, 1})) << "a menu's look draws every button";
    EXPECT_EQ(looks.pictures[0].look.shape, LookShape::Pill);
    EXPECT_EQ(looks.pictures[0].look.radius, 3);
    EXPECT_EQ(looks.pictures[1].look.radius, Look().radius);
    EXPECT_EQ(looks.pictures[0].label, "Start here");
    EXPECT_EQ(looks.pictures[1].label, "Plain") << "the name when there is no label";
}

// A look value of the wrong kind refuses the document at its place, as any known key does.
TEST(DocumentLook, BadLookValueRefusesTheDocument)
{
    const struct {
        QByteArray text;
        const char *error;
    } rows[] = {
        {"format = 1\n[look]\nradius = \"big\"\n",
         "menu.zelkor:3:10: error: look.radius must be a whole number from 0 to 500"},
        {"format = 1\nlook = 3\n", "menu.zelkor:2:8: error: look must be a table: [look]"},
        {"format = 1\n[[button]]\nname = \"A\"\n[button.look.click]\noffset = true\n",
         "menu.zelkor:5:10: error: button.look.click.offset must be a whole number from -50 to 50"},
        {"format = 1\n[[button]]\nlabel = 4\n", "menu.zelkor:3:9: error: label must be a text in quotes"},
    };
    for (const auto &row : rows) {
        const DocumentRead read = parseDocument(row.text, "menu.zelkor");
        EXPECT_FALSE(read.menu) << row.error;
        EXPECT_EQ(read.error, QString::fromUtf8(row.error));
    }
}

// A scheme cannot hold looks or labels: a conversion names them among what it would lose.
TEST(DocumentLook, SchemeLeavesLooksAndLabelsOut)
{
    const DocumentRead read = parseDocument(WithLooks, "menu.zelkor");
    ASSERT_TRUE(read.menu);
    // The menu's look and Home's look are separate entries, and contains leaves room for other
    // losses in the list.
    const QStringList lost = schemeLeavesOut(*read.menu, LossScope::Document);
    EXPECT_TRUE(lost.contains("the buttons' look"));
    EXPECT_TRUE(lost.contains("the label of button \"Home\""));
    EXPECT_TRUE(lost.contains("the look of button \"Home\""));
}

// A sub-button's own look is drawn as a button's is, under the header it was read with and
// under a top button's, which it keeps after a level change in the window.
TEST(DocumentLook, SubButtonsLooksAreDrawn)
{
    // Hats is nested under Shop in the text but follows it in the table as entry 1. The menu has
    // no look here, so both buttons are drawn for their own.
    const DocumentRead read = parseDocument("format = 1\n[[button]]\nname = \"Shop\"\n[button.look]\nradius = 2\n"
                                            "[[button.sub]]\nname = \"Hats\"\n[button.sub.look]\nshape = \"tab\"\n",
                                            "m.zelkor");
    ASSERT_TRUE(read.menu) << read.error.toStdString();
    MenuDescription menu = *read.menu;
    MenuLooks looks = menuLooks(menu);
    ASSERT_EQ(looks.buttons, (QList<int>{0, 1}));
    EXPECT_EQ(looks.pictures[0].look.radius, 2);
    EXPECT_EQ(looks.pictures[1].look.shape, LookShape::Tab);

    // This is a copy, so the changes reach the menu only through setEntry.
    ButtonEntry shop = menu.table.entry(0);
    shop.sub = true;
    shop.look = "[button.sub.look]\nradius = 2\n";
    menu.table.setEntry(0, shop);
    ButtonEntry hats = menu.table.entry(1);
    // Only the header differs from the text that was read: the shape must be found under
    // [button.look] just as under [button.sub.look].
    hats.look = "[button.look]\nshape = \"tab\"\n";
    menu.table.setEntry(1, hats);
    // The pictures made before the edits do not follow the table, so they have to be worked out
    // again.
    looks = menuLooks(menu);
    EXPECT_EQ(looks.pictures[0].look.radius, 2);
    EXPECT_EQ(looks.pictures[1].look.shape, LookShape::Tab);
}
