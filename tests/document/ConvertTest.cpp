/*
 * Checks that a menu survives the trip from scheme to document and back, first through the library
 * calls and then through the `zelkor convert` command. The library tests send scheme bytes through
 * `throughDocument` and compare them with what went in or with the form `writeScheme` gives. The
 * command tests put input files into a temporary folder, run the program there and compare its
 * exit code, its error text and the file it wrote. What a scheme cannot hold is checked on both
 * levels, as a list of phrases and as the refusal that `--lossy` lifts.
 */
#include "scheme/MenuFile.h"
#include "scheme/SchemeFile.h"
#include "tests/support/RunZelkor.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {
// A scheme through a document and back, as `zelkor convert` takes it.
QByteArray throughDocument(const QByteArray &scheme)
{
    const SchemeReadResult read = parseScheme(scheme);
    EXPECT_TRUE(read.content) << read.error.toStdString();
    // ASSERT cannot stand in a function that returns a value, so a failed read is only noted
    // above. The empty content keeps the next steps from dereferencing an empty optional, and the
    // caller's comparison still runs.
    const MenuDescription menu = descriptionFromScheme(read.content.value_or(SchemeContent{}));
    // A menu that came from a scheme must fit back into one, so any phrase here means the check
    // reports a loss that does not exist.
    EXPECT_TRUE(schemeLeavesOut(menu, LossScope::Document).isEmpty());
    const DocumentRead document = parseDocument(writeDocument(menu), "m.zelkor");
    EXPECT_TRUE(document.menu) << document.error.toStdString();
    EXPECT_TRUE(document.unknownKeys.isEmpty());
    return writeScheme(document.menu.value_or(MenuDescription{}));
}

// Joins up to four pieces, so marks also meet in ways the table does not list: `"` followed by
// `""` gives three quotes in a row.
QString randomText(std::mt19937 &random)
{
    // Quotes and commas delimit a scheme's fields, `#`, `'''`, `"""`, `[x]` and `= 1` mean
    // something in TOML, and the number-like pieces must stay texts. No piece holds a line break:
    // a scheme leaves those out, and the loss check in `throughDocument` would fail.
    static const QString pieces[] = {"", "a", " ", ",", "\"", "\"\"", "#", "é", "☕", "日本", "\\", "'''",
                                     "\"\"\"", "120", "-3", "0x1F", "1e3", "[x]", "= 1", "\t", "👍", "\u202e"};
    QString text;
    for (int n = std::uniform_int_distribution<int>(0, 4)(random); n > 0; --n)
        text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
    return text;
}

// Fills only what a scheme can hold. A title, language or submenu set here would count as a loss
// in `throughDocument`.
MenuDescription randomMenu(std::mt19937 &random)
{
    MenuDescription menu;
    menu.backgroundImage = randomText(random);
    menu.colour = randomText(random);
    std::bernoulli_distribution coin;
    menu.noHighlight = coin(random);
    menu.noOnClick = coin(random);
    menu.noStatusBar = coin(random);
    menu.vertical = coin(random);
    // Both bounds are included, so a menu without buttons and one with every slot taken can both
    // come up.
    const int buttons = std::uniform_int_distribution<int>(0, ButtonTable::SlotCount)(random);
    for (int k = 0; k < buttons; ++k) {
        menu.names << randomText(random);
        ButtonEntry entry;
        for (QString &value : entry.values)
            value = randomText(random);
        // The name and the table entry of a button share the index k, so both are added in the
        // same round.
        menu.table.setEntry(k, entry);
    }
    return menu;
}

// What one run of the command said and the file it left; `bytes` stays empty when that file cannot
// be opened.
struct Converted {
    ZelkorOutcome outcome;
    QByteArray bytes;
};

class ConvertCommandTest : public ::testing::Test
{
protected:
    // A failed ASSERT leaves only this helper, not the test that called it. The file closes on
    // return, so its bytes are on disk before the command runs.
    void put(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The command runs inside the temporary folder, so arguments are plain file names. `outName`
    // is not passed on: it only says which file to read afterwards, and must match the output
    // named in `arguments`.
    Converted convert(const QStringList &arguments, const QString &outName)
    {
        Converted converted{runZelkor(QStringList{"convert"} + arguments, m_dir.path()), {}};
        QFile out(m_dir.filePath(outName));
        if (out.open(QIODevice::ReadOnly))
            converted.bytes = out.readAll();
        return converted;
    }

    QTemporaryDir m_dir;
};
} // namespace

// Every scheme the window writes comes back byte for byte through a document: the fixtures
// and a table of hard texts and sizes.
TEST(SchemeThroughDocument, SchemesComeBackByteForByte)
{
    for (const QString &name : QDir(TestFolders::fixture("scheme/fixtures")).entryList({"*.zlk"})) {
        QFile file(TestFolders::fixture("scheme/fixtures/" + name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The fixture as `writeScheme` writes it. Both comparisons below use this form, since a
        // fixture's own bytes may differ from it.
        const QByteArray canonical = writeScheme(descriptionFromScheme(*parseScheme(bytes).content));
        EXPECT_EQ(throughDocument(canonical), canonical) << name.toStdString();
        // One that no window wrote (another encoding, lines of its own) comes back as the window saves it.
        EXPECT_EQ(throughDocument(bytes), canonical) << name.toStdString();
    }
    // Each scheme has a line for background and colour, four flag lines, then nine lines a button:
    // its name and eight values. The eight zero bytes, each replaced by `""` and a line end, make
    // eight empty values. Texts such as `0120`, `-0`, `1e3` and the twenty nines, too large for 64
    // bits, would change if they were ever read as numbers.
    const QList<QByteArray> hard = {
        "\"\",\"#000000\"\r\n0\r\n0\r\n0\r\n1\r\n\"New Button\"\r\n" + QByteArray(8, 0).replace('\0', "\"\"\r\n"),
        "\" a, b \",\"\"\r\n1\r\n1\r\n1\r\n0\r\n\"say \"\"hi\"\"\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n"
        "\"x.htm#a\"\r\n\"  \"\r\n\"0120\"\r\n\"-0\"\r\n",
        "\"\",\"\"\r\n0\r\n0\r\n0\r\n0\r\n",
        "\"bg.gif\",\"#FFF\"\r\n0\r\n1\r\n0\r\n1\r\n\"\xe6\x97\xa5\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
        "\"\"\r\n\"99999999999999999999\"\r\n\"1e3\"\r\n",
    };
    for (const QByteArray &scheme : hard)
        EXPECT_EQ(throughDocument(scheme), scheme) << scheme.toStdString();
}

// A fuzzed set: random menus of up to 51 buttons, their texts of quotes, commas, escapes, TOML's
// own marks and characters beyond ASCII, each scheme back byte for byte.
TEST(SchemeThroughDocument, FuzzedSchemesComeBackByteForByte)
{
    // The fixed seed repeats the same menus on each run with the same standard library, so a
    // failing round can be run again.
    std::mt19937 random(24);
    for (int round = 0; round < 300; ++round) {
        const QByteArray scheme = writeScheme(randomMenu(random));
        ASSERT_EQ(throughDocument(scheme), scheme) << "round " << round << "\n" << scheme.toStdString();
    }
}

// What a scheme cannot hold is named, each its phrase; the window keeps the frames and the style itself.
TEST(SchemeThroughDocument, WhatASchemeLeavesOut)
{
    MenuDescription menu;
    menu.names = {"A"};
    EXPECT_TRUE(schemeLeavesOut(menu, LossScope::Document).isEmpty());
    menu.title = "T";
    menu.language = "fr";
    menu.direction = TextDirection::RightToLeft;
    menu.description = "D";
    menu.style = PageStyle::Classic;
    menu.layout = FrameLayout::TwoFrames;
    menu.pageKept << KeptKey{"page.theme", "theme = 1\n", 4, false};
    // Adds a line break in a text and a second unknown key. The key joins `page.theme` in one
    // phrase, so nine changes give eight phrases.
    menu.table.setEntry(0, ButtonEntry{{"a\nb"}, {KeptKey{"button.label", "label = 'x'\n", 9, false}}});
    EXPECT_EQ(schemeLeavesOut(menu, LossScope::Document),
              QStringList({"the page's title", "the page's language", "the page's direction",
                           "the page's description", "the page style", "the frame layout",
                           "the line breaks in the texts of button \"A\"",
                           "the keys this Zelkor does not know (page.theme, button.label)"}));
    // Eight phrases less the page style and the frame layout.
    EXPECT_EQ(schemeLeavesOut(menu, LossScope::Window).size(), 6);
}

// zelkor convert: a scheme into a document and back gives its bytes; a document that holds more
// than a scheme can is written only with --lossy, and what it leaves out is listed either way.
TEST_F(ConvertCommandTest, BothWaysAndLossy)
{
    QFile fixture(TestFolders::fixture("scheme/fixtures/two-buttons.zlk"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray scheme = fixture.readAll();
    put("menu.zlk", scheme);

    const Converted document = convert({"menu.zlk", "menu.zelkor"}, "menu.zelkor");
    EXPECT_EQ(document.outcome.exitCode, 0) << document.outcome.err.toStdString();
    EXPECT_TRUE(document.bytes.startsWith("format = 1\n"));
    const Converted back = convert({"menu.zelkor", "back.zlk"}, "back.zlk");
    EXPECT_EQ(back.outcome.exitCode, 0) << back.outcome.err.toStdString();
    EXPECT_EQ(back.outcome.err, "");
    // Compared with the rewritten scheme, not the fixture's raw bytes, because the command writes
    // the canonical form.
    EXPECT_EQ(back.bytes, writeScheme(descriptionFromScheme(*parseScheme(scheme).content)));

    put("titled.zelkor", "format = 1\n[page]\ntitle = \"T\"\nstyle = \"modern\"\nmood = 3\n[[button]]\nname = \"A\"\n");
    // Must run before the lossy call, which writes the same file: `bytes` would otherwise hold
    // that output.
    const Converted refused = convert({"titled.zelkor", "titled.zlk"}, "titled.zlk");
    EXPECT_EQ(refused.outcome.exitCode, 1);
    EXPECT_TRUE(refused.bytes.isEmpty());
    EXPECT_EQ(refused.outcome.err.toStdString(),
              "titled.zelkor:5: warning: unknown key page.mood: kept as it is\n"
              "zelkor convert: titled.zlk leaves out the page's title\n"
              "zelkor convert: titled.zlk leaves out the page style\n"
              "zelkor convert: titled.zlk leaves out the keys this Zelkor does not know (page.mood)\n"
              "zelkor convert: nothing written (--lossy writes titled.zlk without them)\n");
    const Converted lossy = convert({"--lossy", "titled.zelkor", "titled.zlk"}, "titled.zlk");
    EXPECT_EQ(lossy.outcome.exitCode, 0);
    EXPECT_TRUE(lossy.outcome.err.contains("leaves out the page's title"));
    // The document names no colour or flags, so these are the defaults: `#000000` and only the
    // fourth flag set.
    EXPECT_EQ(lossy.bytes, "\"\",\"#000000\"\r\n0\r\n0\r\n0\r\n1\r\n\"A\"\r\n" + QByteArray(8, 0).replace('\0', "\"\"\r\n"));
}

// A malformed document, a missing file and names of no menu are said and write nothing.
TEST_F(ConvertCommandTest, RefusalsAndUsage)
{
    put("bad.zelkor", "format = 1\n[page\n");
    const Converted bad = convert({"bad.zelkor", "bad.zlk"}, "bad.zlk");
    EXPECT_EQ(bad.outcome.exitCode, 1);
    EXPECT_TRUE(bad.outcome.err.startsWith("zelkor convert: bad.zelkor:2:")) << bad.outcome.err.toStdString();
    EXPECT_TRUE(bad.bytes.isEmpty());

    EXPECT_EQ(convert({"missing.zlk", "out.zelkor"}, "out.zelkor").outcome.exitCode, 1);
    // One name too few, an ending that is no menu's on either side, and an unknown option: each is
    // a usage error with exit code 2, while a file that cannot be read gives 1.
    for (const QStringList &arguments : {QStringList{"a.zlk"}, QStringList{"a.txt", "b.zelkor"},
                                         QStringList{"a.zlk", "b.html"}, QStringList{"--nope", "a.zlk", "b.zlk"}}) {
        const Converted usage = convert(arguments, "b.zelkor");
        EXPECT_EQ(usage.outcome.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(usage.outcome.err.startsWith("zelkor convert: "));
    }
    EXPECT_EQ(convert({"--help"}, "x").outcome.exitCode, 0);
}

// A document with a submenu converts into a scheme only with --lossy, which flattens it: the
// sub-buttons it names become top buttons.
TEST_F(ConvertCommandTest, SubmenusAreFlattenedOnlyWithLossy)
{
    put("shop.zelkor", "format = 1\n[[button]]\nname = \"Products\"\n[[button.sub]]\nname = \"Shoes\"\n");
    const Converted refused = convert({"shop.zelkor", "shop.zlk"}, "shop.zlk");
    EXPECT_EQ(refused.outcome.exitCode, 1);
    EXPECT_TRUE(refused.bytes.isEmpty());
    EXPECT_EQ(refused.outcome.err.toStdString(),
              "zelkor convert: shop.zlk leaves out the submenu of button \"Products\" (\"Shoes\" would become a "
              "top button)\n"
              "zelkor convert: nothing written (--lossy writes shop.zlk without them)\n");
    const Converted lossy = convert({"--lossy", "shop.zelkor", "shop.zlk"}, "shop.zlk");
    EXPECT_EQ(lossy.outcome.exitCode, 0);
    // Reads the result back instead of comparing bytes, as only the names and their order matter:
    // the sub-button follows its parent.
    const SchemeReadResult flat = parseScheme(lossy.bytes);
    ASSERT_TRUE(flat.content);
    EXPECT_EQ(descriptionFromScheme(*flat.content).names, QStringList({"Products", "Shoes"}));
}
