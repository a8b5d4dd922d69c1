/*
 * Feeds TOML text to the document reader and checks the three things it can give: a menu
 * description, an error with its place, or a menu along with warnings and line numbers. Most tests
 * pass the text straight to parseDocument through read or readMenu, and the last one also goes
 * through readDocumentFile for what is refused by the file itself. A refused document has an error
 * and no menu, so tests look at menu before they use the rest.
 */
#include "document/MenuDocument.h"
#include "tests/document/DocumentTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {
// No file of this name is opened: parseDocument gets the text itself and puts the name at the
// front of its messages.
const QString Path = QStringLiteral("menu.zelkor");

DocumentRead read(const QByteArray &text)
{
    return parseDocument(text, Path);
}

MenuDescription readMenu(const QByteArray &text)
{
    const DocumentRead result = read(text);
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
    // can't stand in this function. After a refusal the caller goes on with a new menu, and its
    // own checks may fail as well.
    EXPECT_TRUE(result.menu) << result.error.toStdString() << "\n" << text.toStdString();
    return result.menu.value_or(MenuDescription{});
}
} // namespace

// Each page key with a good value sets its part of the description; the others keep a new menu's.
TEST(DocumentReader, PageKeysWithGoodValues)
{
    // Each line is tried alone under [page], and its check looks at the field it should set. The
    // no- keys also check that a neighbouring flag stays off, which would show a key wired to the
    // wrong one. frames takes its number both as a text, "3", and as a whole number, 4.
    const struct {
        QByteArray line;
        std::function<bool(const MenuDescription &)> holds;
    } cases[] = {
        {R"(title = "Café ☕")", [](auto &m) { return m.title == QStringLiteral("Café ☕"); }},
        {R"(language = "pt-BR")", [](auto &m) { return m.language == "pt-BR"; }},
        {R"(language = "zh-Hant-TW")", [](auto &m) { return m.language == "zh-Hant-TW"; }},
        {R"(language = "")", [](auto &m) { return m.language.isEmpty(); }},
        {R"(direction = "rtl")", [](auto &m) { return m.direction == TextDirection::RightToLeft; }},
        {R"(direction = "ltr")", [](auto &m) { return m.direction == TextDirection::LeftToRight; }},
        {R"(direction = "auto")", [](auto &m) { return m.direction == TextDirection::Auto; }},
        {R"(description = "Two\nlines")", [](auto &m) { return m.description == "Two\nlines"; }},
        {R"(style = "modern")", [](auto &m) { return m.style == PageStyle::Modern; }},
        {R"(style = "classic")", [](auto &m) { return m.style == PageStyle::Classic; }},
        {R"(buttons = "text")", [](auto &m) { return m.textButtons; }},
        {R"(buttons = "pictures")", [](auto &m) { return !m.textButtons; }},
        {R"(frames = "none")", [](auto &m) { return m.layout == FrameLayout::NoFrames; }},
        {R"(frames = "3")", [](auto &m) { return m.layout == FrameLayout::ThreeFrames; }},
        {R"(frames = 4)", [](auto &m) { return m.layout == FrameLayout::FourFrames; }},
        {R"(placement = "horizontal")", [](auto &m) { return !m.vertical; }},
        {R"(placement = "vertical")", [](auto &m) { return m.vertical; }},
        {R"(background-colour = "#FFC080")", [](auto &m) { return m.colour == "#FFC080"; }},
        {R"(background-colour = "")", [](auto &m) { return m.colour.isEmpty(); }},
        {R"(background-picture = "paper.gif")", [](auto &m) { return m.backgroundImage == "paper.gif"; }},
        {R"(no-highlight = true)", [](auto &m) { return m.noHighlight && !m.noOnClick; }},
        {R"(no-click = true)", [](auto &m) { return m.noOnClick && !m.noStatusBar; }},
        {R"(no-status = true)", [](auto &m) { return m.noStatusBar && !m.noHighlight; }},
    };
    for (const auto &c : cases) {
        const MenuDescription menu = readMenu("format = 1\n[page]\n" + c.line + "\n");
        EXPECT_TRUE(c.holds(menu)) << c.line.toStdString();
    }
    // The format line alone makes a valid document, equal to a new menu in all its parts.
    const MenuDescription empty = readMenu("format = 1\n");
    EXPECT_EQ(empty, MenuDescription{});
}

// A key of the wrong kind, or a word outside its few, refuses the document at the value.
TEST(DocumentReader, BadValuesAreRefusedWhereTheyStand)
{
    // The column is where the value starts, counted from 1: "title = " fills 8 columns, so the 3
    // after it is at 3:9. A null error leaves the wording open, and then just the refusal and its
    // line are checked.
    const struct {
        QByteArray text;
        const char *error;
    } cases[] = {
        {"format = 1\n[page]\ntitle = 3\n", "menu.zelkor:3:9: error: title must be a text in quotes"},
        {"format = 1\n[page]\nlanguage = \"english language\"\n",
         "menu.zelkor:3:12: error: language must be a BCP 47 language tag such as en, fr-CA or zh-Hant, not "
         "english language"},
        {"format = 1\n[page]\nlanguage = \"e\"\n", nullptr},
        {"format = 1\n[page]\ndirection = \"up\"\n",
         "menu.zelkor:3:13: error: direction must be one of auto, ltr, rtl"},
        {"format = 1\n[page]\nstyle = \"fancy\"\n", "menu.zelkor:3:9: error: style must be one of classic, modern"},
        {"format = 1\n[page]\nbuttons = \"words\"\n",
         "menu.zelkor:3:11: error: buttons must be one of pictures, text"},
        {"format = 1\n[page]\nframes = 5\n", "menu.zelkor:3:10: error: frames must be one of none, 2, 3, 4"},
        {"format = 1\n[page]\nframes = \"X\"\n", nullptr},
        {"format = 1\n[page]\nplacement = true\n",
         "menu.zelkor:3:13: error: placement must be one of vertical, horizontal"},
        {"format = 1\n[page]\nno-click = 1\n", "menu.zelkor:3:12: error: no-click must be true or false"},
        {"format = 1\n[page]\nno-status = \"yes\"\n", nullptr},
        {"format = 1\n[page]\nbackground-colour = 0xFF\n", nullptr},
        {"format = 1\npage = 3\n", "menu.zelkor:2:8: error: page must be a table: [page]"},
        {"format = 1\nbutton = [1, 2]\n", "menu.zelkor:2:10: error: button must be a list of tables: [[button]]"},
        {"format = 1\n[[button]]\nname = true\n", "menu.zelkor:3:8: error: name must be a text in quotes"},
        {"format = 1\n[[button]]\nwidth = 1.5\n",
         "menu.zelkor:3:9: error: width must be a whole number or a text in quotes"},
        {"format = 1\n[[button]]\nlink = [\"a\"]\n", "menu.zelkor:3:8: error: link must be a text in quotes"},
    };
    for (const auto &c : cases) {
        const DocumentRead result = read(c.text);
        EXPECT_FALSE(result.menu) << c.text.toStdString();
        EXPECT_TRUE(result.error.startsWith("menu.zelkor:3:") || result.error.startsWith("menu.zelkor:2:"))
            << result.error.toStdString();
        if (c.error)
            EXPECT_EQ(result.error.toStdString(), c.error);
    }
}

// Each button key reads into its value; a whole number is a size's digits, and any text survives.
TEST(DocumentReader, ButtonsInMenuOrder)
{
    const MenuDescription menu = readMenu(R"(format = 1

[[button]]
name = "Home"
normal = "home.gif"
over = "home-over.gif"
click = "home_click.gif"
highlight = "home-hi.gif"
link = "index.htm"
status = "Go \"home\""
width = 120
height = "30px"

[[button]]
name = "Empty"
)");
    ASSERT_EQ(menu.names, QStringList({"Home", "Empty"}));
    const ButtonEntry &home = menu.table.entry(0);
    // The order is that of the values array, with normal at 0, link at 4 and width at 6. The whole
    // number 120 arrives as the text "120", while "30px" passes through as written.
    const QStringList expected = {"home.gif",  "home-over.gif", "home_click.gif", "home-hi.gif",
                                  "index.htm", "Go \"home\"",   "120",            "30px"};
    for (int field = 0; field < 8; ++field)
        EXPECT_EQ(home.values[std::size_t(field)], expected[field]) << field;
    // Names are held in menu.names and not in the entry, so a button with nothing but a name
    // leaves its entry equal to a new one.
    EXPECT_EQ(menu.table.entry(1), ButtonEntry{});
    // The reader doesn't judge a size's range: a negative number keeps its sign.
    EXPECT_EQ(readMenu("format = 1\n[[button]]\nwidth = -7\n").table.entry(0)[ButtonField::Img_Width], "-7");
}

// Where a button's values stand, for the check's findings; a value left out is at its button's header.
TEST(DocumentReader, LinesOfTheValues)
{
    const DocumentRead result = read("format = 1\n[page]\nbackground-picture = \"bg.gif\"\n\n[[button]]\n"
                                     "name = \"A\"\nnormal = \"a.gif\"\n\n[[button]]\nlink = \"x.htm\"\n");
    ASSERT_TRUE(result.menu);
    EXPECT_EQ(result.backgroundPictureLine, 3);
    ASSERT_EQ(result.lines.size(), 2);
    EXPECT_EQ(result.lines[0].name, 6);
    EXPECT_EQ(result.lines[0].values[0], 7);
    EXPECT_EQ(result.lines[0].values[4], 5);
    EXPECT_EQ(result.lines[1].name, 9);
    EXPECT_EQ(result.lines[1].values[4], 10);
}

// Keys it does not know are reported at their line and kept, each in its place, as TOML.
TEST(DocumentReader, UnknownKeysAreKeptAndReported)
{
    const DocumentRead result = read(fixtureText("unknown-keys.zelkor"));
    ASSERT_TRUE(result.menu) << result.error.toStdString();
    EXPECT_EQ(result.unknownKeys,
              QStringList({"menu.zelkor:2: warning: unknown key theme: kept as it is",
                           "menu.zelkor:6: warning: unknown key page.shadow: kept as it is",
                           "menu.zelkor:8: warning: unknown key page.extra: kept as it is",
                           "menu.zelkor:11: warning: unknown key palette: kept as it is",
                           "menu.zelkor:16: warning: unknown key button.caption: kept as it is",
                           "menu.zelkor:18: warning: unknown key button.style: kept as it is",
                           "menu.zelkor:21: warning: unknown key button.more: kept as it is"}));
    const MenuDescription &menu = *result.menu;
    ASSERT_EQ(menu.topKept.size(), 2);
    // A kept key has its dotted name, its TOML text, its line and a flag that is true when the
    // text opens with a header of its own. So shadow, an inline table on one line, has false and
    // [page.extra] has true. The difference matters in writing: in TOML a plain key placed after
    // such a header would become part of that table.
    EXPECT_EQ(menu.topKept[0], (KeptKey{"theme", "theme = 'dark'\n", 2, false}));
    EXPECT_EQ(menu.topKept[1], (KeptKey{"palette", "[palette]\ncorner = 4\n", 11, true}));
    ASSERT_EQ(menu.pageKept.size(), 2);
    EXPECT_EQ(menu.pageKept[0], (KeptKey{"page.shadow", "shadow = { x = 1, y = 2 }\n", 6, false}));
    EXPECT_EQ(menu.pageKept[1], (KeptKey{"page.extra", "[page.extra]\nnote = 'n'\n", 8, true}));
    const KeptKeys &button = menu.table.entry(0).kept;
    ASSERT_EQ(button.size(), 3);
    EXPECT_EQ(button[0], (KeptKey{"button.caption", "caption = 'Start'\n", 16, false}));
    EXPECT_EQ(button[1], (KeptKey{"button.style", "[button.style]\ncolour = 'red'\n", 18, true}));
    EXPECT_EQ(button[2], (KeptKey{"button.more", "[[button.more]]\nz = 1\n", 21, true}));
}

// Malformed TOML is refused with the parser's line, column and reason; so is a missing, older or
// newer format, which says so.
TEST(DocumentReader, MalformedAndOtherFormats)
{
    // For malformed TOML little more than the place is compared, which leaves the parser free in
    // its wording; the reader's own messages about the format are given in full. A missing format
    // has no place to point at and is reported at 1:1, while a wrong one is reported at its value,
    // column 10 after "format = ". The text "1" is refused too: format must be a whole number.
    const struct {
        QByteArray text;
        const char *start;
    } cases[] = {
        {"format = 1\n[page]\ntitle = \"open\n", "menu.zelkor:3:"},
        {"format = 1\n[page]\ntitle = \"a\"\ntitle = \"b\"\n", "menu.zelkor:4:"},
        {"format = 1\n\n[[button]\n", "menu.zelkor:3:"},
        {"format = 1\n[[=button]]\n", "menu.zelkor:2:3:"},
        {"format = 1\n[page]\ntitle = \"\xff\"\n", "menu.zelkor:3:"},
        {"\"B\"\r\n\"b.gif\"\r\n", "menu.zelkor:1:"},
        {"", "menu.zelkor:1:1: error: no format = 1: this is not a Zelkor menu document"},
        {"[page]\ntitle = \"T\"\n", "menu.zelkor:1:1: error: no format = 1: this is not a Zelkor menu document"},
        {"format = 2\n", "menu.zelkor:1:10: error: the document is of format 2, and this Zelkor reads format 1 "
                         "and older: a newer Zelkor wrote it"},
        {"format = 0\n", "menu.zelkor:1:10: error: format must be 1"},
        {"format = \"1\"\n", "menu.zelkor:1:10: error: format must be 1"},
    };
    for (const auto &c : cases) {
        const DocumentRead result = read(c.text);
        EXPECT_FALSE(result.menu) << c.text.toStdString();
        EXPECT_TRUE(result.error.startsWith(QLatin1String(c.start))) << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(": error: ")) << result.error.toStdString();
    }
}

// Past 51 buttons the others are counted, not kept, and the first of them is named by its line.
TEST(DocumentReader, ButtonsPastTheTable)
{
    QByteArray text = "format = 1\n";
    for (int k = 0; k < 53; ++k)
        text += "[[button]]\nname = \"B" + QByteArray::number(k) + "\"\n";
    const DocumentRead result = read(text);
    ASSERT_TRUE(result.menu);
    EXPECT_EQ(result.menu->buttonCount(), ButtonTable::SlotCount);
    EXPECT_EQ(result.menu->names.last(), "B50");
    EXPECT_EQ(result.buttonsLeftOut, 2);
    EXPECT_EQ(result.firstLeftOutLine, 2 + 2 * 51);
}

// A file that is no regular file, too heavy or holds too many nodes is refused before it is parsed.
TEST(DocumentReader, FilesRefusedUnread)
{
    QTemporaryDir dir;
    EXPECT_EQ(readDocumentFile(dir.path()).error, "Could not read " + dir.path() + ": it is a folder.");
    const QString missing = dir.filePath("missing.zelkor");
    // The reason after the colon is left unchecked, so the test doesn't depend on its wording.
    EXPECT_TRUE(readDocumentFile(missing).error.startsWith("Could not read " + missing + ": "));

    QFile heavy(dir.filePath("heavy.zelkor"));
    ASSERT_TRUE(heavy.open(QIODevice::WriteOnly));
    heavy.write("format = 1\n");
    // Growing the file by resize puts it one byte over the limit without building that much text
    // in memory.
    ASSERT_TRUE(heavy.resize(DocumentByteLimit + 1));
    heavy.close();
    EXPECT_EQ(readDocumentFile(heavy.fileName()).error,
              heavy.fileName() + " is too large to load: a menu document weighs at most 65 MiB.");

    // With the 200000 of the message this makes 100001 headers, which pass the limit only if a
    // header counts for at least two. Keep that in mind when changing how keys and values are
    // counted.
    const QByteArray tables = "format = 1\n" + QByteArray("[[button]]\n").repeated(DocumentMarkLimit / 2 + 1);
    EXPECT_EQ(read(tables).error,
              "menu.zelkor is too large to load: a menu document holds at most 200000 keys and values.");
    // A key of a hundred thousand dotted parts would nest as many tables.
    for (const QByteArray &deep : {"format = 1\n[" + QByteArray("a.").repeated(100'000) + "b]\n",
                                   "format = 1\n" + QByteArray("a.").repeated(100'000) + "b = 1\n"})
        EXPECT_EQ(read(deep).error, "menu.zelkor is too deep to load: a line of a menu document holds at most 1000 dots.");
    // Ordinary long text must still load: 900 short sentences put 900 dots on one line, under the
    // 1000 allowed.
    EXPECT_TRUE(read("format = 1\n[page]\ndescription = \"" + QByteArray("Yes. ").repeated(900) + "\"\n").menu);
}
