/*
 * Holds one table of small changes to a finding-free menu, with the exact lines and exit code each
 * must give, and sends it through the several ways a check can run. The core and the command are
 * compared with the table's lines. The window's kept facts are compared with a fresh read of the
 * same folder instead, so they rest on the core test for the wording. In each run the changed
 * fixture is written to disk first and the scheme read back from there. The last test covers which
 * folder the pictures are looked for in.
 */
#include "check/SchemeCheck.h"
#include "check/WatchedFolderFacts.h"
#include "tests/check/CheckFixture.h"
#include "tests/check/FolderWatchDoubles.h"
#include "tests/support/PrintQString.h"
#include "tests/support/RunZelkor.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {
// One row of the table. A row adds up only if its lines, their order, the summary and the exit
// code all fit the one change, so a new kind of finding in the check may need edits in several
// rows.
struct Case {
    const char *title;
    // Applied to a clean fixture made anew for each use, so rows do not build on one another and
    // their order does not matter to the result.
    std::function<void(CheckFixture &)> change;
    QStringList lines; // every line printed, the summary last; FOLDER the folder looked in
    // 1 when the row has an error, or a warning together with strict; 0 otherwise.
    int exitCode;
};

// Button "Home" stands on lines 6 (name) to 14: normal 7, mouse-over 8, on-click 9, highlight 10,
// link 11, status text 12, width 13, height 14.
QList<Case> cases()
{
    // The clean menu preloads its normal, mouse-over, on-click and highlight pictures at 1.0 KB
    // each. A row that takes one of them away therefore expects 3 pictures and 3.0 KB.
    const QString clean = "0 errors, 0 warnings; the page preloads 4 pictures, 4.0 KB";
    auto twoButtons = [](CheckFixture &f) {
        f.menu.names << "Café";
        f.menu.table.setEntry(1, f.menu.table.entry(0));
        f.set(ButtonField::Status_Bar_Text, "Zürich", 0);
        f.set(ButtonField::Status_Bar_Text, "Köln", 1);
    };
    return {
        {"a clean menu", [](CheckFixture &) {}, {clean}, 0},
        {"a missing mouse-over picture",
         [](CheckFixture &f) { f.files.remove("home-over.gif"); },
         {R"(menu.zlk:8: error: button "Home": the mouse-over picture "home-over.gif" does not exist)",
          "1 error, 0 warnings; the page preloads 3 pictures, 3.0 KB; missing files were looked for in "
          "FOLDER"},
         1},
        {"a missing highlight picture",
         [](CheckFixture &f) { f.files.remove("home-light.gif"); },
         {R"(menu.zlk:10: error: button "Home": the highlight picture "home-light.gif" does not exist)",
          "1 error, 0 warnings; the page preloads 3 pictures, 3.0 KB; missing files were looked for in "
          "FOLDER"},
         1},
        {"missing pictures that the switches leave out",
         [](CheckFixture &f) {
             // Both files are gone, yet no error is expected, because the menu's own switches drop
             // these two states from the page. The preload count falls from 4 to 2 for the same
             // reason.
             f.files.remove("home-click.gif");
             f.files.remove("home-light.gif");
             f.menu.noOnClick = f.menu.noHighlight = true;
         },
         {"0 errors, 0 warnings; the page preloads 2 pictures, 2.0 KB"},
         0},
        {"a missing background picture",
         [](CheckFixture &f) { f.menu.backgroundImage = "paper.gif"; },
         {R"(menu.zlk:1: error: the background picture "paper.gif" does not exist)",
          "1 error, 0 warnings; the page preloads 4 pictures, 4.0 KB; missing files were looked for in "
          "FOLDER"},
         1},
        {"an incomplete colour code, and colours the pages use",
         [](CheckFixture &f) { f.menu.colour = "#1A2B3"; },
         {R"(menu.zlk:1: error: the background colour "#1A2B3" is not a colour code (#RRGGBB): the page )"
          "would use #FFFFFF",
          "1 error, 0 warnings; the page preloads 4 pictures, 4.0 KB"},
         1},
        {"a colour's name", [](CheckFixture &f) { f.menu.colour = "navy"; }, {clean}, 0},
        {"an empty normal picture",
         [](CheckFixture &f) { f.set(ButtonField::Normal_Button, ""); },
         {R"(menu.zlk:7: error: button "Home": the normal picture is empty: the page shows a broken picture)",
          "1 error, 0 warnings; the page preloads 3 pictures, 3.0 KB"},
         1},
        {"a picture in another letter case, reported as that alone",
         [](CheckFixture &f) { f.rename("home.gif", "Home.gif"); },
         {R"(menu.zlk:7: error: button "Home": the normal picture "home.gif" exists only as "Home.gif": most )"
          "web servers tell letter cases apart",
          "1 error, 0 warnings; the page preloads 3 pictures, 3.0 KB"},
         1},
        {"a folder in another letter case",
         [](CheckFixture &f) {
             // Only the folder's letter case differs between disk and field; the file name
             // matches. The finding must still give the whole path as it is on disk,
             // "art/home.gif".
             f.rename("home.gif", "art/home.gif");
             f.set(ButtonField::Normal_Button, "Art/home.gif");
         },
         {R"(menu.zlk:7: error: button "Home": the normal picture "Art/home.gif" exists only as "art/home.gif": )"
          "most web servers tell letter cases apart",
          "1 error, 0 warnings; the page preloads 3 pictures, 3.0 KB"},
         1},
        {"a file that is no picture, whatever its name",
         [](CheckFixture &f) { f.files["home-light.gif"] = "<html>not a picture</html>"; },
         {R"(menu.zlk:10: error: button "Home": the highlight picture "home-light.gif" is not a picture a )"
          "browser shows",
          "1 error, 0 warnings; the page preloads 4 pictures, 3.0 KB"},
         1},
        {"a picture whose size lies past the first 64 KiB",
         [](CheckFixture &f) {
             // The fill pushes the last ten bytes to offset 2 + 70 * 1024 = 71682, beyond the
             // 65536 bytes that are looked at. The file still counts in full: 71692 bytes and
             // three pictures of 1 KB round to 73.0 KB. The explicit lengths keep the null bytes
             // in the literal.
             f.files["home-over.gif"] = QByteArray("\xFF\xD8", 2) + QByteArray(70 * 1024, char(0xFF)) +
                                        QByteArray("\xFF\xC0\x00\x11\x08\x00\x1F\x00\x58\x03", 10);
         },
         {R"(menu.zlk:8: warning: button "Home": the mouse-over picture "home-over.gif": its size could not be )"
          "read from its first 64 KiB",
          "0 errors, 1 warning; the page preloads 4 pictures, 73.0 KB"},
         0},
        {"a picture that cannot be read",
         [](CheckFixture &f) { f.links.insert("home-light.gif", "home-light.gif"); },
         {R"(menu.zlk:10: error: button "Home": the highlight picture "home-light.gif" cannot be read: Too many )"
          "levels of symbolic links",
          "1 error, 0 warnings; the page preloads 4 pictures, 3.0 KB"},
         1},
        {"an absolute path",
         [](CheckFixture &f) { f.set(ButtonField::Mouse_Over, "/pictures/home-over.gif"); },
         {R"(menu.zlk:8: error: button "Home": the mouse-over picture "/pictures/home-over.gif" is an absolute )"
          "path, which works only on this computer",
          "1 error, 0 warnings; the page preloads 3 pictures, 3.0 KB"},
         1},
        {"a drive letter in a link",
         [](CheckFixture &f) { f.set(ButtonField::Link_To, R"(C:\site\page.htm)"); },
         {R"(menu.zlk:11: error: button "Home": the link "C:\site\page.htm" names a drive, which works only )"
          "on this computer",
          "1 error, 0 warnings; the page preloads 4 pictures, 4.0 KB"},
         1},
        {"a width and a height that are no positive whole numbers",
         [](CheckFixture &f) {
             // "88px" must not pass as 88 on the strength of its leading digits, and 0 is a whole
             // number but not a positive one. Both fields are reported, so one bad size does not
             // hide the other.
             f.set(ButtonField::Img_Width, "88px");
             f.set(ButtonField::Img_Height, "0");
         },
         {R"(menu.zlk:13: error: button "Home": the width "88px" is not a positive whole number)",
          R"(menu.zlk:14: error: button "Home": the height "0" is not a positive whole number)",
          "2 errors, 0 warnings; the page preloads 4 pictures, 4.0 KB"},
         1},
        {"a mouse-over picture of another size",
         [](CheckFixture &f) {
             // The normal picture is 88x31, so both measures differ here. The files keep their 1.0
             // KB, which leaves the summary as in the clean menu.
             f.files["home-over.gif"] = gifPicture({90, 34});
         },
         {R"(menu.zlk:8: warning: button "Home": the mouse-over picture "home-over.gif" is 90x34, the normal )"
          "picture 88x31: the menu jumps under the mouse",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB"},
         0},
        {"an on-click picture of another size",
         [](CheckFixture &f) {
             // Only the height differs, by one pixel: the comparison has no tolerance and looks at
             // both measures.
             f.files["home-click.gif"] = gifPicture({88, 30});
         },
         {R"(menu.zlk:9: warning: button "Home": the on-click picture "home-click.gif" is 88x30, the normal )"
          "picture 88x31: the menu jumps when it is clicked",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB"},
         0},
        {"a declared size that stretches the picture",
         [](CheckFixture &f) { f.set(ButtonField::Img_Width, "100"); },
         {R"(menu.zlk:13: warning: button "Home": the declared size 100x31 differs from the normal picture's )"
          "88x31: the browser stretches it",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB"},
         0},
        {"a 2x picture that is not twice the size",
         [](CheckFixture &f) {
             // Twice 88x31 is 176x62, so the height of 62 fits and the width of 170 alone brings
             // the warning. The classic page does not preload this partner, hence still 4
             // pictures.
             f.files["home@2x.gif"] = gifPicture({170, 62});
         },
         {R"(menu.zlk:7: warning: button "Home": the 2x picture "home@2x.gif" is 170x62, not twice the normal )"
          "picture's 88x31",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB"},
         0},
        {"a picture outside the page folder, reported as that alone",
         [](CheckFixture &f) { f.set(ButtonField::Mouse_Over, "../home-over.gif"); },
         {R"(menu.zlk:8: warning: button "Home": the mouse-over picture "../home-over.gif" lies outside the )"
          "page folder: it works only when uploaded to the same place",
          "0 errors, 1 warning; the page preloads 3 pictures, 3.0 KB"},
         0},
        {"names that work only when encoded, a missing one included; a space a browser encodes itself",
         [](CheckFixture &f) {
             // Four names at once: a space, which brings no warning, then "#", "%" and a letter
             // beyond ASCII, which do.
             f.rename("home.gif", "home page.gif");
             f.rename("home-over.gif", "home#over.gif");
             f.rename("home-click.gif", "50%.gif");
             // No file stands behind "lïght.gif" under any name, yet the row expects only the
             // encoding warning for it and no error about a missing file. It shows in the summary
             // alone, as 3 pictures instead of 4.
             f.files.remove("home-light.gif");
             f.set(ButtonField::Normal_Button, "home page.gif");
             f.set(ButtonField::Mouse_Over, "home#over.gif");
             f.set(ButtonField::On_Click, "50%.gif");
             // The letter ï is the two bytes C3 AF in UTF-8, so the expected advice is %C3%AF and
             // not a single escape.
             f.set(ButtonField::HighLight, "lïght.gif");
         },
         {R"(menu.zlk:8: warning: button "Home": the mouse-over picture "home#over.gif" has "#" in its name, )"
          "which works only when encoded as %23",
          R"(menu.zlk:9: warning: button "Home": the on-click picture "50%.gif" has "%" in its name, which )"
          "works only when encoded as %25",
          R"(menu.zlk:10: warning: button "Home": the highlight picture "lïght.gif" has "ï" (beyond ASCII) in )"
          "its name, which works only when encoded as %C3%AF",
          "0 errors, 3 warnings; the page preloads 3 pictures, 3.0 KB"},
         0},
        {"an empty link",
         [](CheckFixture &f) { f.set(ButtonField::Link_To, ""); },
         {R"(menu.zlk:11: warning: button "Home": the link is empty: the button leads nowhere)",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB"},
         0},
        {"an empty link on the modern page",
         [](CheckFixture &f) {
             // The link is just as empty as in the row before, but the message goes on to say what
             // the modern page makes of it. The finding stays a warning on both pages.
             f.set(ButtonField::Link_To, "");
             f.modern = true;
         },
         {R"(menu.zlk:11: warning: button "Home": the link is empty: the button leads nowhere, and the modern )"
          "page shows it as a picture that is no link",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB"},
         0},
        {"a link to a page that does not exist",
         [](CheckFixture &f) { f.set(ButtonField::Link_To, "news.htm#latest"); },
         {R"(menu.zlk:11: warning: button "Home": the link "news.htm#latest" names a page that does not exist)",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB; missing files were looked for in "
          "FOLDER"},
         0},
        {"a link to a page in another letter case",
         [](CheckFixture &f) { f.set(ButtonField::Link_To, "Page.htm"); },
         {R"(menu.zlk:11: warning: button "Home": the link "Page.htm" names a page that exists only as )"
          R"("page.htm": most web servers tell letter cases apart)",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB"},
         0},
        {"a link to another site, not checked",
         [](CheckFixture &f) { f.set(ButtonField::Link_To, "https://example.com/news.htm"); },
         {clean},
         0},
        {"a link to a page that the framed layout writes",
         [](CheckFixture &f) {
             // No main.htm is on disk. The link is accepted because the run that writes the
             // two-frame layout creates that page itself, so checking before the first write must
             // not warn.
             f.set(ButtonField::Link_To, "main.htm");
             f.layout = FrameLayout::TwoFrames;
         },
         {clean},
         0},
        {"a link to the classic menu page, which the modern framed layout does not write",
         [](CheckFixture &f) {
             // The same layout as in the row before, but the set of pages it writes depends on the
             // style too: with the modern page contents.htm is not among them, so the link is
             // checked against the disk and fails.
             f.set(ButtonField::Link_To, "contents.htm");
             f.layout = FrameLayout::TwoFrames;
             f.modern = true;
         },
         {R"(menu.zlk:11: warning: button "Home": the link "contents.htm" names a page that does not exist)",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB; missing files were looked for in "
          "FOLDER"},
         0},
        {"a link to a page that only a framed layout writes",
         [](CheckFixture &f) { f.set(ButtonField::Link_To, "main.htm"); },
         {R"(menu.zlk:11: warning: button "Home": the link "main.htm" names a page that does not exist)",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB; missing files were looked for in "
          "FOLDER"},
         0},
        {"status texts beyond ASCII: once for the page, naming the buttons, at the first one's line",
         twoButtons,
         {R"(menu.zlk:12: warning: the status texts of buttons 1 "Home" and 2 "Café" go beyond ASCII, and )"
          "the classic page declares no character set: a browser may show them wrongly (the modern page "
          "declares UTF-8)",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB"},
         0},
        {"a status text beyond ASCII on a later button only, after the page's other findings",
         [](CheckFixture &f) {
             f.menu.names << "Café";
             f.menu.table.setEntry(1, f.menu.table.entry(0));
             f.set(ButtonField::Status_Bar_Text, "Köln", 1);
             f.set(ButtonField::Link_To, "", 1);
             f.menu.backgroundImage = "paper.gif";
         },
         {R"(menu.zlk:1: error: the background picture "paper.gif" does not exist)",
          R"(menu.zlk:21: warning: the status text of button 2 "Café" goes beyond ASCII, and the classic )"
          "page declares no character set: a browser may show them wrongly (the modern page declares UTF-8)",
          R"(menu.zlk:20: warning: button "Café": the link is empty: the button leads nowhere)",
          "1 error, 2 warnings; the page preloads 4 pictures, 4.0 KB; missing files were looked for in FOLDER"},
         1},
        {"status texts beyond ASCII on the modern page",
         [&](CheckFixture &f) {
             twoButtons(f);
             f.modern = true;
         },
         {clean},
         0},
        {"2x partners of the pictures the modern page swaps in, which its script preloads too",
         [](CheckFixture &f) {
             // 176x62 is exactly twice the normal 88x31, so no size warning joins in. The two
             // partners raise the preload from 4 pictures to 6.
             f.files.insert("home-over@2x.gif", gifPicture({176, 62}));
             f.files.insert("home-light@2x.gif", gifPicture({240, 180}));
             f.modern = true;
         },
         {"0 errors, 0 warnings; the page preloads 6 pictures, 6.0 KB"},
         0},
        {"states without pictures, which the modern page shows as the normal picture or not at all",
         [](CheckFixture &f) {
             // An empty field and one holding just a space are treated alike, as a state without a
             // picture. Only the normal picture is left to preload.
             f.set(ButtonField::Mouse_Over, "");
             f.set(ButtonField::On_Click, " ");
             f.set(ButtonField::HighLight, "");
             f.modern = true;
         },
         {"0 errors, 0 warnings; the page preloads 1 picture, 1.0 KB"},
         0},
        {"the same states on the classic page, which shows broken pictures",
         [](CheckFixture &f) {
             // What the modern page tolerates is an error here, one for each emptied field. The
             // summary names no folder, since an empty field is not a file that was looked for.
             f.set(ButtonField::Mouse_Over, "");
             f.set(ButtonField::HighLight, "");
         },
         {R"(menu.zlk:8: error: button "Home": the mouse-over picture is empty: the page shows a broken picture)",
          R"(menu.zlk:10: error: button "Home": the highlight picture is empty: the page shows a broken picture)",
          "2 errors, 0 warnings; the page preloads 2 pictures, 2.0 KB"},
         1},
        {"names that the modern page writes encoded",
         [](CheckFixture &f) {
             // The same two awkward names brought warnings on the classic page. Here they must
             // bring none, and the files must be found under their plain names, the link to "page
             // one.htm" included.
             f.rename("home-over.gif", "home#over.gif");
             f.rename("home-click.gif", "50%.gif");
             f.set(ButtonField::Mouse_Over, "home#over.gif");
             f.set(ButtonField::On_Click, "50%.gif");
             f.set(ButtonField::Link_To, "page one.htm");
             f.files.insert("page one.htm", "<p>");
             f.modern = true;
         },
         {"0 errors, 0 warnings; the page preloads 4 pictures, 4.0 KB"},
         0},
        {"an encoded name on the modern page that is missing all the same",
         [](CheckFixture &f) {
             // Nothing is renamed this time, so no file has this name. Writing the name encoded
             // does not help then, and the missing file has to be reported.
             f.set(ButtonField::Mouse_Over, "home#over.gif");
             f.modern = true;
         },
         {R"(menu.zlk:8: error: button "Home": the mouse-over picture "home#over.gif" does not exist)",
          "1 error, 0 warnings; the page preloads 3 pictures, 3.0 KB; missing files were looked for in "
          "FOLDER"},
         1},
        {"an empty name, which the modern page gives the button's number",
         [](CheckFixture &f) {
             // A name of one space counts as empty, while the message still quotes it as it
             // stands, as " ". The number heard in its place counts from 1.
             f.menu.names[0] = " ";
             f.modern = true;
         },
         {R"(menu.zlk:6: warning: button " ": the name is empty: a screen reader hears "Button 1")",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB"},
         0},
        {"an empty name on the classic page, whose pictures have no text",
         [](CheckFixture &f) { f.menu.names[0] = ""; },
         {clean},
         0},
        {"the same partners on the classic page, which knows none",
         [](CheckFixture &f) {
             // The files are those of the modern row above, but the summary must stay at 4
             // pictures, because this page does not swap them in.
             f.files.insert("home-over@2x.gif", gifPicture({176, 62}));
             f.files.insert("home-light@2x.gif", gifPicture({240, 180}));
         },
         {clean},
         0},
        {"status texts beyond ASCII left out by their switch",
         [&](CheckFixture &f) {
             twoButtons(f);
             f.menu.noStatusBar = true;
         },
         {clean},
         0},
        {"a warning with --strict",
         [](CheckFixture &f) {
             f.set(ButtonField::Link_To, "");
             f.strict = true;
         },
         {R"(menu.zlk:11: warning: button "Home": the link is empty: the button leads nowhere)",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB"},
         1},
        {"more buttons than a menu holds",
         [](CheckFixture &f) {
             // The loop adds 52 names to the first, 53 in all. The reader keeps 51, which leaves
             // the 2 buttons of the message.
             for (int k = 1; k < 53; ++k)
                 f.menu.names << QString("More %1").arg(k);
             // The copies of the first entry keep the added buttons free of findings of their own,
             // so the warning about their number stands alone.
             for (int k = 1; k < ButtonTable::SlotCount; ++k)
                 f.menu.table.setEntry(k, f.menu.table.entry(0));
             QByteArray scheme = writeScheme(f.menu);
             f.scheme = scheme; // writeScheme keeps every name; the reader leaves two out
         },
         {"menu.zlk:465: warning: a menu holds at most 51 buttons: this one and the ones after it are left "
          "out (2 buttons)",
          "0 errors, 1 warning; the page preloads 4 pictures, 4.0 KB"},
         0},
        {"a scheme that ends before the width: the lines a whole file would have",
         [](CheckFixture &f) {
             QByteArray scheme = writeScheme(f.menu);
             f.scheme = scheme.left(scheme.indexOf("\"88\""));
         },
         {R"(menu.zlk:13: error: button "Home": the width "" is not a positive whole number)",
          R"(menu.zlk:14: error: button "Home": the height "" is not a positive whole number)",
          "2 errors, 0 warnings; the page preloads 4 pictures, 4.0 KB"},
         1},
    };
}

// Turns a layout back into the word that --frames takes, so a row can hold the enum value and
// still be run through the command.
QString framesName(FrameLayout layout)
{
    switch (layout) {
    case FrameLayout::NoFrames: return "X";
    case FrameLayout::TwoFrames: return "2";
    case FrameLayout::ThreeFrames: return "3";
    case FrameLayout::FourFrames: return "4";
    }
    // Reached only by a value outside the four. With no default case, a compiler that checks
    // switches can point out a newly added layout here.
    return {};
}

// The temporary folder's name is known only at run time, so it is filled in for each run. Only the
// summary can hold the placeholder; a FOLDER in an earlier line would stay as it is.
QStringList linesIn(const Case &row, const QString &folder)
{
    // A copy, because replace changes the string in place and the row itself must keep its
    // placeholder.
    QStringList lines = row.lines;
    lines.last().replace("FOLDER", folder);
    return lines;
}

// Called anew in each test, so that what one test writes or removes cannot reach another.
CheckFixture fixtureOf(const Case &row)
{
    CheckFixture fixture = cleanFixture();
    row.change(fixture);
    return fixture;
}

// The menu as the check of the fixture's scheme sees it.
MenuDescription menuIn(const CheckFixture &fixture, const QString &folder)
{
    // Goes by the file and not by fixture.menu, because the two can differ: one row cuts the
    // scheme short, another holds more buttons than the reader keeps.
    const SchemeReadResult read = readSchemeFile(folder + "/menu.zlk");
    MenuDescription menu = read.content ? descriptionFromScheme(*read.content) : MenuDescription{};
    // The layout comes from the fixture, as it comes from --frames on the command line.
    menu.layout = fixture.layout;
    return menu;
}

// Empties the folder, the folder itself staying.
void emptyFolder(const QString &folder)
{
    // Hidden and System widen the listing to dot files and to links that lead nowhere. The row
    // whose picture is a link to itself leaves such an entry, which would otherwise stay for the
    // next row.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        // isDir follows a link to its target, so a link to a folder must be sorted out first: it
        // is removed as a single entry and the folder behind it is left alone.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}
} // namespace

// Each fixture folder gives exactly its finding through the check core, and the exit code.
TEST(CheckFindings, ThroughTheCore)
{
    // The other tests that use the table build on this one: if a row fails here too, look at the
    // check or the row before the facts or the command.
    for (const Case &row : cases()) {
        const CheckFixture fixture = fixtureOf(row);
        QTemporaryDir dir;
        fixture.writeInto(dir.path());
        const SchemeReadResult read = readSchemeFile(dir.filePath("menu.zlk"));
        ASSERT_TRUE(read.content) << row.title;
        // The name is passed apart from the folder and only labels the lines, so they start with
        // "menu.zlk:" although the file was read by its full path.
        const SchemeCheck check =
            checkScheme("menu.zlk", *read.content, fixture.layout, CheckOptions{dir.path(), fixture.modern});
        // Compares whole lists, so an additional finding or a changed order fails as surely as a
        // missing one.
        EXPECT_EQ(check.lines, linesIn(row, dir.path())) << row.title;
        // Strictness plays no part in the findings; it is applied only when the exit code is
        // worked out. That is why the strict row expects the same lines as the row with an empty
        // link.
        EXPECT_EQ(checkExitCode(check, fixture.strict), row.exitCode) << row.title;
    }
}

// The window's facts give what a fresh read gives, at their first look and from what they kept;
// with the kernel's notices, without a watch, and when every notice is lost.
TEST(CheckFindings, ThroughTheWindowsFacts)
{
    // Owns the watches for the whole test, while the folder and the facts below are made new for
    // each row.
    EveryFolderWatch watches;
    for (const auto &[watchName, watch] : watches.named()) {
        SCOPED_TRACE(watchName);
        for (const Case &row : cases()) {
            SCOPED_TRACE(row.title);
            const CheckFixture fixture = fixtureOf(row);
            QTemporaryDir dir;
            fixture.writeInto(dir.path());
            const MenuDescription menu = menuIn(fixture, dir.path());
            const CheckOptions options{dir.path(), fixture.modern};
            // The reference is taken without any kept facts, while the folder is in its final
            // state. Nothing changes on disk after this, so the two checks below must agree with
            // it.
            const CheckReport fresh = checkMenu(menu, options);
            // New facts for each row, so the first check below has nothing to fall back on and has
            // to look in the folder.
            WatchedFolderFacts facts(*watch);
            EXPECT_EQ(checkMenu(menu, options, facts), fresh);
            EXPECT_EQ(checkMenu(menu, options, facts), fresh);
        }
    }
}

// One window's facts over the whole table in one folder, each row's files put in the last's place.
TEST(CheckFindings, ThroughTheWindowsFactsInOneFolder)
{
    KernelFolderWatch watch;
    // Made once, outside the loop, so that what it learned from one row is still there when the
    // next row's files arrive.
    WatchedFolderFacts facts(watch);
    QTemporaryDir dir;
    for (const Case &row : cases()) {
        SCOPED_TRACE(row.title);
        const CheckFixture fixture = fixtureOf(row);
        // Files vanish and return under the same names with other contents, such as home-over.gif
        // at 88x31 in one row and 90x34 in another. Facts kept from the row before would then give
        // a wrong report.
        emptyFolder(dir.path());
        fixture.writeInto(dir.path());
        const MenuDescription menu = menuIn(fixture, dir.path());
        const CheckOptions options{dir.path(), fixture.modern};
        // The checks run directly after the files are written, with no wait for the event loop, so
        // the facts must take in the changes by themselves when asked.
        EXPECT_EQ(checkMenu(menu, options, facts), checkMenu(menu, options));
    }
}

// `zelkor check` prints exactly those lines, run in the page folder, and exits with the same code.
TEST(CheckFindings, ThroughTheCommand)
{
    for (const Case &row : cases()) {
        const CheckFixture fixture = fixtureOf(row);
        QTemporaryDir dir;
        fixture.writeInto(dir.path());
        // The layout is passed in each run, X included, so the result does not hang on what the
        // command assumes without the switch.
        QStringList arguments{"check", "--frames", framesName(fixture.layout)};
        if (fixture.modern)
            arguments << "--modern";
        if (fixture.strict)
            arguments << "--strict";
        const ZelkorOutcome outcome = runZelkor(arguments << "menu.zlk", dir.path());
        // The command names its own working directory, which the system reports with links
        // resolved; the expected path is resolved likewise, in case the temporary folder is
        // reached through a link. Skipping empty parts drops the piece after the last line break.
        EXPECT_EQ(outcome.out.split('\n', Qt::SkipEmptyParts), linesIn(row, QDir(dir.path()).canonicalPath()))
            << row.title;
        // Findings are the command's normal output, so standard error stays empty even when the
        // exit code is 1.
        EXPECT_EQ(outcome.err, "") << row.title;
        EXPECT_EQ(outcome.exitCode, row.exitCode) << row.title;
    }
}

// Pictures and pages are looked for beside the scheme, wherever the check runs, or in --dir; the
// summary names the folder a missing file was looked for in.
TEST(CheckFindings, ResolvesAgainstTheFolderOfThePages)
{
    // Two folders, one with the menu and its pictures, one empty, so that a lookup in the wrong
    // place shows as a missing picture.
    QTemporaryDir pages, elsewhere;
    CheckFixture fixture = cleanFixture();
    fixture.writeInto(pages.path());
    const QString scheme = pages.filePath("menu.zlk");
    const QString clean = "0 errors, 0 warnings; the page preloads 4 pictures, 4.0 KB\n";

    // The working directory is the empty folder, so a clean result shows that --dir was used.
    ZelkorOutcome outcome = runZelkor({"check", "--dir", pages.path(), scheme}, elsewhere.path());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out.toStdString();
    EXPECT_EQ(outcome.out, clean);

    // Without --dir the scheme's own folder decides; the empty working directory must again make
    // no difference.
    outcome = runZelkor({"check", scheme}, elsewhere.path());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out.toStdString();
    EXPECT_EQ(outcome.out, clean);

    // The reverse: the pictures are in the working directory and beside the scheme, but --dir
    // points to the empty folder and outranks both, so they count as missing.
    outcome = runZelkor({"check", "--dir", elsewhere.path(), scheme}, pages.path());
    EXPECT_EQ(outcome.exitCode, 1);
    const QStringList lines = outcome.out.split('\n', Qt::SkipEmptyParts);
    // The prefix is the scheme's path as given on the command line, here a full one. value(0)
    // yields an empty string if nothing was printed, so the expectation fails with its message
    // instead of reading past the list.
    EXPECT_TRUE(lines.value(0).startsWith(scheme +
                                          R"(:7: error: button "Home": the normal picture "home.gif" )"
                                          "does not exist"))
        << outcome.out.toStdString();
    // Several pictures are missing, but the folder is named a single time, in the summary, and not
    // again in each finding.
    EXPECT_EQ(outcome.out.count(elsewhere.path()), 1) << outcome.out.toStdString();
    EXPECT_TRUE(lines.last().endsWith("; missing files were looked for in " + elsewhere.path()))
        << outcome.out.toStdString();
}
