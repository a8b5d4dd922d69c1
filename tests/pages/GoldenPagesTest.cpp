/*
 * Checks the pages generated from menu descriptions byte for byte against expected text. That text
 * comes from fixture files or, for very large menus, from a second rendering written out here in
 * code; both pass through the same step that fills in the credits and sets the line ends. Small
 * builders make buttons and menus, the generator turns a menu into a list of named pages, and one
 * comparison helper matches these by name and reports the first line that differs. The later tests
 * reuse the same fixtures for live runs under scratch names and for the command-line program, so a
 * changed fixture affects several tests at once.
 */
#include "BuildSettings.h"
#include "pages/GenerationRun.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {
// Texts are assigned by position in the order of AllButtonFields: the normal, over, click and
// highlight pictures, link, status text, width, height. A shorter list leaves the remaining fields
// at their defaults; a longer one would index past the field list.
ButtonEntry entry(const QStringList &texts)
{
    ButtonEntry button;
    for (int field = 0; field < texts.size(); ++field)
        button[AllButtonFields[field]] = texts[field];
    return button;
}

const ButtonEntry Home = entry({"home.gif", "home_over.gif", "home_click.gif", "home_light.gif", "home.htm",
                                "Back to the start", "100", "30"});
const ButtonEntry News = entry({"news.gif", "news_over.gif", "news_click.gif", "news_light.gif", "news.htm",
                                "What is new", "100", "30"});
// Unlike Home and News this button has its own size, 90 by 24, and a link that is not a file name,
// so its values can be told apart from the first button's.
const ButtonEntry Mail = entry({"mail.gif", "mail_over.gif", "mail_click.gif", "mail_light.gif",
                                "mailto:me@example.org", "Write to me", "90", "24"});
// Texts that a script string or an attribute must escape, and texts that need nothing.
const ButtonEntry Quoted =
    entry({"say \"hi\".gif", "C:\\pics\\over.gif", "a\\\"b.gif", "light \"1\" </script>.gif",
           "page.htm?q=\"x\"", "Say \"hi\" \\o/ </b>", "1\"00", "30\""});
// C++ halves the backslashes: the fourth text really holds two in a row, and the status text ends
// in a backslash and the letter n, not in a line feed.
const ButtonEntry Unquoted = entry(
    {"a&b's.gif", "<i>.gif", "x</y/</z.gif", "back\\\\slash.gif", "news.htm", "It's 100% \\n", "100", "30"});

// The button as a sub-button of the top button before it.
ButtonEntry sub(ButtonEntry button)
{
    // The button was passed by value, so shared constants such as News stay top buttons for the
    // other cases.
    button.sub = true;
    return button;
}

// Buttons fill the table from slot 0 while their names count from 1, so slot 0 is "Button 1". The
// names and the table are separate: a case can change one without the other.
MenuDescription menuOf(const QList<ButtonEntry> &buttons, FrameLayout layout,
                       const std::function<void(MenuDescription &)> &adjust = {})
{
    MenuDescription menu;
    menu.layout = layout;
    menu.colour = "#FFFFCC";
    for (int k = 0; k < buttons.size(); ++k) {
        menu.names << QStringLiteral("Button %1").arg(k + 1);
        menu.table.setEntry(k, buttons[k]);
    }
    // Runs last, so a case can override anything set above, the colour and names included. Without
    // an argument the function is empty and must not be called, as that would throw
    // std::bad_function_call.
    if (adjust)
        adjust(menu);
    return menu;
}

// Fixtures are kept with plain line feeds and the credits as placeholders; pages have CR LF.
QByteArray expectedPage(const QByteArray &fixture)
{
    // A copy, because replace() edits in place and the fixture is a const reference.
    QByteArray page = fixture;
    page.replace("@CreditContact@", BuildSettings::CreditContact);
    page.replace("@TitleContact@", BuildSettings::TitleContact);
    // Expects bare line feeds: a fixture saved with CR LF would come out with CR CR LF and match
    // nothing.
    return page.replace("\n", "\r\n");
}

QMap<QString, QByteArray> goldenPages(const QString &caseName)
{
    // Keyed by file name. The loop below takes references, so each value is converted inside the
    // map itself.
    QMap<QString, QByteArray> pages = TestFolders::filesIn(TestFolders::fixture("pages/golden/" + caseName));
    for (QByteArray &page : pages)
        page = expectedPage(page);
    return pages;
}

QMap<QString, QByteArray> byName(const QList<PageFile> &pages)
{
    // A map drops the order of the pages, and a second page of the same name would replace the
    // first. Tests that care about order or number look at the list instead.
    QMap<QString, QByteArray> out;
    for (const PageFile &page : pages)
        out.insert(page.name, page.bytes);
    return out;
}

// The first line that differs, so a failure shows where the page went wrong.
std::string firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    // Splitting at the line feed leaves the CR at the end of each piece, so a line that lacks only
    // its CR still counts as different.
    const QList<QByteArray> got = actual.split('\n');
    const QList<QByteArray> want = expected.split('\n');
    // Runs to the longer page; value() gives an empty array past the end of the shorter one. A
    // difference of trailing empty pieces alone therefore goes unseen: "a" against "a\n" ends in
    // "same lines" although the bytes differ.
    for (qsizetype line = 0; line < qMax(got.size(), want.size()); ++line) {
        if (got.value(line) != want.value(line))
            return "line " + std::to_string(line + 1) + ": got [" + got.value(line).toStdString() +
                   "] want [" + want.value(line).toStdString() + "]";
    }
    return "same lines";
}

void expectPages(const QMap<QString, QByteArray> &actual, const QMap<QString, QByteArray> &expected,
                 const std::string &caseName)
{
    // Comparing the names first catches extra pages, which the loop over the expected ones would
    // pass by. A missing page reads as empty bytes below and is reported there as well.
    EXPECT_EQ(actual.keys(), expected.keys()) << caseName;
    for (auto page = expected.begin(); page != expected.end(); ++page) {
        const QByteArray bytes = actual.value(page.key());
        EXPECT_EQ(bytes, page.value())
            << caseName << "/" << page.key().toStdString() << ": " << firstDifference(bytes, page.value());
    }
}

// What the templates give for a large vertical four-frame menu of buttons b1 ... bN, written
// out line by line; buttons past the 51st have no slot and lose the lines that need a value.
QByteArray largeMenuPage(int n)
{
    const auto number = [](int value) { return QByteArray::number(value); };
    // Joins one piece of text per button, numbered from 1, including buttons that have no slot.
    // With n = 52 this gives 52 pieces where eachSlot gives 51.
    const auto eachButton = [n](const std::function<QByteArray(QByteArray)> &line) {
        QByteArray out;
        for (int k = 1; k <= n; ++k)
            out += line(QByteArray::number(k));
        return out;
    };
    const auto eachSlot = [n](const std::function<QByteArray(QByteArray)> &line) {
        QByteArray out;
        for (int k = 1; k <= qMin(n, 51); ++k)
            out += line(QByteArray::number(k));
        return out;
    };
    // One past the last button: windowstatus has an extra, empty entry that the msout and clickit
    // functions show to clear the status bar. For 51 buttons it is entry 52.
    const QByteArray last = number(n + 1);
    QByteArray page =
        "<html>\n<!-- Created with Zelkor v.2.0 -->\n<!-- by @CreditContact@  -->\n\n<head>\n"
        "    <title>Zelkor v.2.0 by @TitleContact@ </title>\n<base target=\"contents\">\n</head>\n\n"
        "<body bgcolor=\"#FFFFCC\" text=\"#000000\" link = \"#0000FF\" vlink = \"#800080\" "
        "background=\"\">\n<script language=\"JavaScript\">\n\n"
        "browser = (((navigator.appName == \"Netscape\") && (parseInt(navigator.appVersion) >= 3 )) || "
        "((navigator.appName == \"Microsoft Internet Explorer\") && (parseInt(navigator.appVersion) >= "
        "3 )))\n\nif ( browser) {\n";
    // The arrays are sized by the number of buttons, not of slots: with 52 buttons each has 52
    // elements, but only 51 get a picture below.
    for (const char *array : {"imgoff", "imgon", "iconpict", "clickit"})
        page += array + QByteArray(" = new MakeArray(") + number(n) + ")\n";
    page += "\nwindowstatus = new MakeArray(" + last + ")\n\n";
    page += eachSlot([](QByteArray k) { return "imgoff[" + k + "].src = \"b" + k + ".gif\"\n"; }) + "\n";
    page += eachSlot([](QByteArray k) { return "imgon[" + k + "].src = \"b" + k + "o.gif\"\n"; }) + "\n";
    page += eachSlot([](QByteArray k) { return "iconpict[" + k + "].src = \"b" + k + "h.gif\"\n"; }) + "\n";
    page += eachSlot([](QByteArray k) { return "clickit[" + k + "].src = \"b" + k + "c.gif\"\n"; }) + "\n";
    // No blank line follows this group, unlike the four above, because the empty closing entry
    // comes directly after it.
    page += eachSlot([](QByteArray k) { return "windowstatus[" + k + "] = \"Button " + k + "\"\n"; });
    // The first closing brace ends the browser check opened in the page head. MakeArray may stand
    // after its calls because JavaScript hoists function declarations; it fills from index 1,
    // which fits the numbering of the buttons.
    page += "windowstatus[" + last +
            "] = \"\"\n\n\n}\n\nfunction MakeArray(n) {\nthis.length = n\n"
            "for (var i = 1; i<=n; i++) {\nthis[i] = new Image()\n}\nreturn this\n}\n\n";
    // The button's number is fixed in the function's name, in the image it changes and in its
    // iconpict index, while the other pictures and the status text are picked by the argument num.
    // Nothing here needs a value from the table, so button 52 gets all three functions too.
    page += eachButton([&](QByteArray k) {
        return "function msover" + k + "(num) {\nif ( browser) {\ndocument.menuitemIMG" + k +
               ".src = imgon[num].src\nwindow.status = windowstatus[num]\ndocument.iconpictIMG.src = "
               "iconpict[" +
               k + "].src\n}\n}\n\nfunction msout" + k + "(num) {\nif ( browser) {\ndocument.menuitemIMG" +
               k + ".src = imgoff[num].src\nwindow.status = windowstatus[" + last +
               "]\n}\n}\n\nfunction clickit" + k + "(num) {\nif ( browser) {\ndocument.menuitemIMG" + k +
               ".src = clickit[num].src\n"
               "window.status = windowstatus[" +
               last + "]\n}\n}\n\n";
    });
    page += eachButton([](QByteArray k) {
        // Only the link line depends on a slot. For button 52 it is empty, and the function keeps
        // its frame and the banner and bottom lines.
        const QByteArray link =
            k.toInt() <= 51 ? "parent.main.document.location=\"p" + k + ".htm\";\n" : QByteArray();
        return "function loadHeadfoot" + k + "() {\n" + link +
               "<!-- Change the link here to refresh the banner page, else delete the following line -->\n"
               "parent.banner.document.location=\"banner.htm\";\n"
               "<!-- Change the link here to refresh the bottom page, else delete the following line -->\n"
               "parent.bottom.document.location=\"bottom.htm\";\n}\n\n";
    });
    page += "\n// -->\n\n</script>\n\n\n<IMG SRC=\"b1h.gif\" NAME=\"iconpictIMG\" BORDER=\"0\"><br>\n";
    page += eachButton([](QByteArray k) {
        const QByteArray line = "<A HREF=\"javascript://\" onClick=\"loadHeadfoot" + k + "();clickit" + k +
                                "(" + k + ");\" onmouseover=\"msover" + k + "(" + k +
                                ") ; return true\" onmouseout=\"msout" + k + "(" + k + ")\"><IMG SRC=\"b" +
                                k + ".gif\" Name=\"menuitemIMG" + k + "\" ALT=\"\" Align=BOTTOM Width=\"" +
                                k + "\" Height=\"20\" BORDER=\"0\"></A>\n";
        // For button 52 the whole link falls away, since it holds values from the table, and a
        // bare <BR> line remains.
        return (k.toInt() <= 51 ? line : QByteArray()) + "<BR>\n";
    });
    return expectedPage(page + "\n</BODY>\n</HTML>\n");
}

MenuDescription largeMenu(int n)
{
    MenuDescription menu = menuOf({}, FrameLayout::FourFrames);
    for (int k = 1; k <= n; ++k) {
        const QString key = QString::number(k);
        menu.names << "Button " + key;
        // Every text contains the button's number, and the width is that number, so a value taken
        // from the wrong slot shows in the comparison.
        menu.table.setEntry(k - 1,
                            entry({"b" + key + ".gif", "b" + key + "o.gif", "b" + key + "c.gif",
                                   "b" + key + "h.gif", "p" + key + ".htm", "Button " + key, key, "20"}));
    }
    return menu;
}
} // namespace

// Every page of each description is, byte for byte, what its templates give.
TEST(GoldenPagesTest, PagesMatchTheirFixtures)
{
    using enum FrameLayout;
    const ButtonEntry blank;
    const struct {
        const char *name;
        MenuDescription menu;
    } cases[] = {
        {"no-buttons", menuOf({}, NoFrames, [](MenuDescription &m) { m.colour = "#000000"; })},
        {"one-button", menuOf({Home}, NoFrames,
                              [](MenuDescription &m) {
                                  m.colour = "#336699";
                                  m.backgroundImage = "paper.gif";
                              })},
        {"three-buttons-horizontal",
         menuOf({Home, News, Mail}, NoFrames, [](MenuDescription &m) { m.vertical = false; })},
        {"two-frames", menuOf({Home, News, Mail}, TwoFrames)},
        {"three-frames", menuOf({Home, News, Mail}, ThreeFrames)},
        {"four-frames", menuOf({Home, News, Mail}, FourFrames)},
        {"no-highlight", menuOf({Home, News}, NoFrames, [](MenuDescription &m) { m.noHighlight = true; })},
        {"no-on-click", menuOf({Home, News}, NoFrames, [](MenuDescription &m) { m.noOnClick = true; })},
        {"no-on-click-framed",
         menuOf({Home, News}, TwoFrames, [](MenuDescription &m) { m.noOnClick = true; })},
        {"no-status-bar", menuOf({Home, News}, NoFrames, [](MenuDescription &m) { m.noStatusBar = true; })},
        {"all-switches", menuOf({Home, News}, NoFrames,
                                [](MenuDescription &m) {
                                    m.noHighlight = true;
                                    m.noOnClick = true;
                                    m.noStatusBar = true;
                                })},
        {"empty-texts", menuOf({blank, blank}, TwoFrames, [](MenuDescription &m) { m.colour = "#000000"; })},
        {"escaping", menuOf({Quoted, Unquoted}, TwoFrames,
                            [](MenuDescription &m) {
                                m.colour = "#FFFFCC\"";
                                m.backgroundImage = "back \"1\".gif";
                            })},
        {"escaping-no-frames", menuOf({entry({"say \"hi\".gif", "over.gif", "click.gif", "light.gif",
                                              "page.htm?q=\"x\"&r=\\", "Home", "80", "20"})},
                                      NoFrames, [](MenuDescription &m) { m.vertical = false; })},
        {"fraction-width", menuOf({entry({"home.gif", "home_over.gif", "home_click.gif", "home_light.gif",
                                          "home.htm", "Back to the start", "12.5", "30"})},
                                  ThreeFrames)},
        {"no-buttons-four-frames", menuOf({entry({"", "", "", "left.gif", "", "", "100", ""})}, FourFrames,
                                          [](MenuDescription &m) {
                                              // The list now shows no button, yet slot 0 still
                                              // holds a highlight picture and a width of 100. The
                                              // menu column is still computed from that slot, as
                                              // 100 + 25 = 125.
                                              m.names.clear();
                                              m.colour = "#000000";
                                          })},
        {"submenus", menuOf({Home, sub(News), sub(Mail), News}, NoFrames)},
        {"submenus-three-frames-horizontal",
         menuOf({Home, entry({"news.gif", "news_over.gif", "news_click.gif", "news_light.gif", "", "What is new",
                              "100", "30"}),
                 sub(Mail), sub(Home)},
                ThreeFrames, [](MenuDescription &m) { m.vertical = false; })},
    };
    for (const auto &row : cases) {
        const QMap<QString, QByteArray> expected = goldenPages(row.name);
        // A case name without fixtures stops the whole test here, the remaining cases included,
        // with the name in the message.
        ASSERT_FALSE(expected.isEmpty()) << row.name;
        expectPages(byName(generatedPages(row.menu, false)), expected, row.name);
    }
}

// A full table of 51 buttons writes every line, and a 52nd button, which has no slot, keeps only
// the lines that need no value of its own.
TEST(GoldenPagesTest, LargeMenus)
{
    for (int n : {51, 52}) {
        const QMap<QString, QByteArray> pages = byName(generatedPages(largeMenu(n), false));
        const QByteArray expected = largeMenuPage(n);
        EXPECT_EQ(pages.value("contents.htm"), expected)
            << n << ": " << firstDifference(pages.value("contents.htm"), expected);
        // The first button is 1 wide, so the menu column is 1 + 25 = 26, whatever the number of
        // buttons.
        EXPECT_TRUE(pages.value("index.htm").contains("     <frameset cols=\"26,*\">\r\n")) << n;
    }
}

// Texts beyond ASCII reach the page as their UTF-8 bytes, in every place a text goes: the page is
// the one of a placeholder with the bytes put in its place.
TEST(GoldenPagesTest, TextsBeyondAsciiAreWrittenInUtf8)
{
    // Covers UTF-8 sequences of two bytes (ü, ß), three (€) and four (𝄞); the last is also a
    // surrogate pair in the QString.
    const QString text = QStringLiteral("Grüße € 𝄞");
    const QString placeholder = QStringLiteral("PLACEHOLDER");
    const auto pageWith = [](const QString &texts) {
        ButtonEntry button = Home;
        // The field's number makes each text unique, so swapped fields would show. Neither variant
        // is a number, so a width computed from it comes out the same for both.
        for (ButtonField field : AllButtonFields)
            button[field] = texts + QString::number(int(field));
        return generatedPages(menuOf({button}, FrameLayout::TwoFrames), false).first().bytes;
    };

    const QByteArray expected = pageWith(placeholder).replace(placeholder.toUtf8(), text.toUtf8());
    EXPECT_EQ(pageWith(text), expected);
    // Guards the comparison above, which would also hold if both pages simply left the texts out.
    EXPECT_TRUE(pageWith(text).contains(text.toUtf8()));
}

// A live test writes the golden pages under scratch names, each naming the others by theirs; a
// companion page the folder holds already is named as it is and not written.
TEST(GoldenPagesTest, LiveTestWritesTheSamePagesUnderScratchNames)
{
    // Listed in the order in which the run returns the pages.
    const QStringList classic{"contents.htm", "index.htm", "main.htm", "banner.htm", "bottom.htm"};
    const auto scratchOf = [&](QMap<QString, QByteArray> golden, const QStringList &kept) {
        QMap<QString, QByteArray> pages;
        for (auto page = golden.begin(); page != golden.end(); ++page) {
            QByteArray bytes = page.value();
            for (const QString &name : classic) {
                // The name is replaced together with its quotes, so only a whole quoted value
                // changes, and one already given its ~ is not matched again.
                if (!kept.contains(name))
                    bytes.replace('"' + name.toUtf8() + '"', "\"~" + name.toUtf8() + '"');
            }
            if (!kept.contains(page.key()))
                pages.insert("~" + page.key(), bytes);
        }
        return pages;
    };
    const MenuDescription menu = menuOf({Home, News, Mail}, FrameLayout::FourFrames);
    QTemporaryDir folder;
    const QList<PageFile> live = generatedPages(menu, true, PageStyle::Classic, folder.path());
    QStringList names;
    for (const PageFile &page : live)
        names << page.name;
    EXPECT_EQ(names, (QStringList{"~contents.htm", "~index.htm", "~main.htm", "~banner.htm", "~bottom.htm"}));
    expectPages(byName(live), scratchOf(goldenPages("four-frames"), {}), "four-frames live");

    // Opening for writing is enough to create the files. They stay empty: that they exist is what
    // counts, not what they hold.
    for (const char *name : {"main.htm", "bottom.htm"}) {
        QFile page(folder.filePath(name));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    // Three pages are expected now, ~contents.htm, ~index.htm and ~banner.htm, and they refer to
    // main.htm and bottom.htm without the ~.
    expectPages(byName(generatedPages(menu, true, PageStyle::Classic, folder.path())),
                scratchOf(goldenPages("four-frames"), {"main.htm", "bottom.htm"}), "four-frames live, kept");

    const QList<PageFile> unframed = generatedPages(menuOf({Home}, FrameLayout::NoFrames), true);
    // Stops here on any other count, because first() must not be called on an empty list.
    ASSERT_EQ(unframed.size(), 1);
    EXPECT_EQ(unframed.first().name, "~index.htm");
}

namespace {
QByteArray schemeField(const QString &text)
{
    // Quotes inside the text are doubled: say "hi".gif becomes "say ""hi"".gif" with its outer
    // quotes. The inner copy is needed because replace() edits in place.
    return '"' + QString(text).replace("\"", "\"\"").toUtf8() + '"';
}

// A scheme file as the reader takes it: the page lines, then nine lines per button.
QByteArray schemeFile(const QString &background, const QString &colour, const QByteArrayList &switches,
                      const QList<ButtonEntry> &buttons)
{
    QByteArrayList lines{schemeField(background) + ',' + schemeField(colour)};
    lines << switches;
    for (int k = 0; k < buttons.size(); ++k) {
        // The same names menuOf gives, so a scheme describes the very menu its fixture was made
        // for.
        lines << schemeField(QStringLiteral("Button %1").arg(k + 1));
        for (ButtonField field : AllButtonFields)
            lines << schemeField(buttons[k][field]);
    }
    // join() puts CR LF only between lines, so the last line gets its own.
    return lines.join("\r\n") + "\r\n";
}
} // namespace

// `zelkor generate` writes the same pages through the same writer; a greyed switch state 2 in
// a scheme counts as on, leaving the same lines out and keeping every button line.
TEST(GoldenPagesTest, CommandLineWritesTheSamePages)
{
    const struct {
        const char *golden;
        const char *frames;
        QByteArray scheme;
    } cases[] = {
        {"all-switches", "X", schemeFile("", "#FFFFCC", {"2", "2", "2", "1"}, {Home, News})},
        {"two-frames", "2", schemeFile("", "#FFFFCC", {"0", "0", "0", "1"}, {Home, News, Mail})},
        {"escaping", "2",
         schemeFile("back \"1\".gif", "#FFFFCC\"", {"0", "0", "0", "1"}, {Quoted, Unquoted})},
    };
    for (const auto &row : cases) {
        QTemporaryDir dir;
        QFile scheme(dir.filePath("menu.zlk"));
        ASSERT_TRUE(scheme.open(QIODevice::WriteOnly));
        scheme.write(row.scheme);
        // Closing flushes the text to disk before the other process reads it.
        scheme.close();
        // A folder of its own keeps menu.zlk out of the listing below, where it would count as an
        // extra page.
        const QString pages = dir.filePath("pages");
        ASSERT_TRUE(QDir().mkdir(pages));

        QProcess zelkor;
        zelkor.start(TestFolders::binaryDir() + "/zelkor",
                     {"generate", "--frames", row.frames, "--dir", pages, scheme.fileName()});
        ASSERT_TRUE(zelkor.waitForFinished(30000)) << row.golden;
        ASSERT_EQ(zelkor.exitCode(), 0) << row.golden << ": " << zelkor.readAllStandardError().toStdString();

        QMap<QString, QByteArray> written;
        // Reads whatever the program left in the folder, so a file it should not have written
        // fails the comparison of names.
        for (const QString &name : QDir(pages).entryList(QDir::Files)) {
            QFile file(QDir(pages).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            written.insert(name, file.readAll());
        }
        expectPages(written, goldenPages(row.golden), row.golden);
    }
}
