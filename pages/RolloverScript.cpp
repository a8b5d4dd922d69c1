/*
 * Writes the classic menu's script as text, line by line. The preloading part comes first and
 * fills arrays of pictures and status texts, numbered from 1 like the buttons; the functions
 * written after it for each button read those arrays when the pointer moves or clicks. A framed
 * menu also gets one function per button that loads its pages into the frames. The menu's
 * noHighlight, noOnClick and noStatusBar flags are tested both where an array is made and where it
 * is used, and the two places must agree, or a function would read an array that the page never
 * makes.
 */
#include "pages/RolloverScript.h"

#include "pages/Decimal.h"
#include "pages/TextEscaping.h"

namespace {
// One element line per button; a button past the last slot has no text to write, so no line.
void appendElements(PageText &page, const MenuDescription &menu, const QString &prefix, const QString &suffix,
                    ButtonField field)
{
    // Script numbers start at 1 and table slots at 0, so button 3 is read from slot 2 and written
    // as "imgoff[3].src = ".
    for (int k = 1; k <= menu.buttonCount(); ++k) {
        if (ButtonTable::hasSlot(k - 1))
            page << prefix + Decimal(k) + suffix + Q + escapedForScript(menu.table.value(k - 1, field)) + Q;
    }
}

void appendPreloading(PageText &page, const MenuDescription &menu)
{
    const Decimal n(menu.buttonCount());
    // One status text more than there are buttons: with 5 buttons, windowstatus has 6 elements and
    // the sixth is the empty text that msout and clickit show.
    const Decimal afterLast(menu.buttonCount() + 1);
    page << QStringLiteral("<script language=") + Q + QStringLiteral("JavaScript") + Q + QStringLiteral(">");
    page.blank();
    page << QStringLiteral("browser = (((navigator.appName == ") + Q + QStringLiteral("Netscape") + Q +
                QStringLiteral(") && (parseInt(navigator.appVersion) >= 3 )) || ((navigator.appName == ") +
                Q + QStringLiteral("Microsoft Internet Explorer") + Q +
                QStringLiteral(") && (parseInt(navigator.appVersion) >= 3 )))");
    page.blank();
    // The block opened here stays open over the arrays and their elements, until the lone brace
    // before MakeArray.
    page << QStringLiteral("if ( browser) {");
    page << QStringLiteral("imgoff = new MakeArray(") + n + QStringLiteral(")");
    page << QStringLiteral("imgon = new MakeArray(") + n + QStringLiteral(")");
    if (!menu.noHighlight)
        page << QStringLiteral("iconpict = new MakeArray(") + n + QStringLiteral(")");
    if (!menu.noOnClick)
        page << QStringLiteral("clickit = new MakeArray(") + n + QStringLiteral(")");
    page.blank();
    if (!menu.noStatusBar) {
        page << QStringLiteral("windowstatus = new MakeArray(") + afterLast + QStringLiteral(")");
        page.blank();
    }

    const QString src = QStringLiteral("].src = ");
    appendElements(page, menu, QStringLiteral("imgoff["), src, ButtonField::Normal_Button);
    page.blank();
    appendElements(page, menu, QStringLiteral("imgon["), src, ButtonField::Mouse_Over);
    page.blank();
    if (!menu.noHighlight) {
        appendElements(page, menu, QStringLiteral("iconpict["), src, ButtonField::HighLight);
        page.blank();
    }
    if (!menu.noOnClick) {
        appendElements(page, menu, QStringLiteral("clickit["), src, ButtonField::On_Click);
        page.blank();
    }
    if (!menu.noStatusBar) {
        appendElements(page, menu, QStringLiteral("windowstatus["), QStringLiteral("] = "),
                       ButtonField::Status_Bar_Text);
        page << QStringLiteral("windowstatus[") + afterLast + QStringLiteral("] = ") + Q + Q;
        page.blank();
    }
    page.blank();
    page << QStringLiteral("}");
    page.blank();
    // The calls above come earlier in the page than this function, which works because a script's
    // function declarations are in place before its statements run. It fills each element with an
    // Image, so that setting src on it starts the loading; the windowstatus elements are then
    // overwritten with text.
    page << QStringLiteral("function MakeArray(n) {") << QStringLiteral("this.length = n")
         << QStringLiteral("for (var i = 1; i<=n; i++) {") << QStringLiteral("this[i] = new Image()")
         << QStringLiteral("}") << QStringLiteral("return this") << QStringLiteral("}");
    page.blank();
}

void appendButtonFunctions(PageText &page, const MenuDescription &menu, int k)
{
    const Decimal key(k);
    const Decimal afterLast(menu.buttonCount() + 1);
    // Two braces, one for the browser test and one for the function itself.
    const auto appendEnd = [&page] {
        page << QStringLiteral("}") << QStringLiteral("}");
        page.blank();
    };

    // The button's number is fixed in the function's name and in the picture it changes, while
    // num, given by the caller, picks the picture and status text to show.
    page << QStringLiteral("function msover") + key + QStringLiteral("(num) {")
         << QStringLiteral("if ( browser) {")
         << QStringLiteral("document.menuitemIMG") + key + QStringLiteral(".src = imgon[num].src");
    if (!menu.noStatusBar)
        page << QStringLiteral("window.status = windowstatus[num]");
    // Indexed by the button's own number, not by num. The msout function doesn't touch this
    // picture, so the highlight stays at the button last pointed at.
    if (!menu.noHighlight)
        page << QStringLiteral("document.iconpictIMG.src = iconpict[") + key + QStringLiteral("].src");
    appendEnd();

    page << QStringLiteral("function msout") + key + QStringLiteral("(num) {")
         << QStringLiteral("if ( browser) {")
         << QStringLiteral("document.menuitemIMG") + key + QStringLiteral(".src = imgoff[num].src");
    if (!menu.noStatusBar)
        page << QStringLiteral("window.status = windowstatus[") + afterLast + QStringLiteral("]");
    appendEnd();

    // Without click pictures there is no clickit array, so the function that would read it is left
    // out as well.
    if (menu.noOnClick)
        return;
    page << QStringLiteral("function clickit") + key + QStringLiteral("(num) {")
         << QStringLiteral("if ( browser) {")
         << QStringLiteral("document.menuitemIMG") + key + QStringLiteral(".src = clickit[num].src");
    if (!menu.noStatusBar)
        page << QStringLiteral("window.status = windowstatus[") + afterLast + QStringLiteral("]");
    appendEnd();
}

void appendFrameLoader(PageText &page, const MenuDescription &menu, const PageNames &names, int k)
{
    page << QStringLiteral("function loadHeadfoot") + Decimal(k) + QStringLiteral("() {");
    // A button past the last slot has no link to read, but its function is still written, so a
    // call to it finds one.
    if (ButtonTable::hasSlot(k - 1))
        page << QStringLiteral("parent.main.document.location=") + Q +
                    escapedForScript(menu.table.value(k - 1, ButtonField::Link_To)) + Q + QStringLiteral(";");
    // Two frames leave only main to load; the other framed layouts load the banner too, and four
    // frames also the bottom page. Inside a script, a browser takes a line from "<!--" on as a
    // comment, so the hints written here don't run.
    if (menu.layout != FrameLayout::TwoFrames) {
        page
            << QStringLiteral(
                   "<!-- Change the link here to refresh the banner page, else delete the following line -->")
            << QStringLiteral("parent.banner.document.location=") + Q + names.banner + Q +
                   QStringLiteral(";");
    }
    if (menu.layout == FrameLayout::FourFrames) {
        page
            << QStringLiteral(
                   "<!-- Change the link here to refresh the bottom page, else delete the following line -->")
            << QStringLiteral("parent.bottom.document.location=") + Q + names.bottom + Q +
                   QStringLiteral(";");
    }
    page << QStringLiteral("}");
    page.blank();
}

// Closes the script element that appendPreloading opened, so it has to come after all the
// functions.
void appendBlockEnd(PageText &page)
{
    page.blank();
    page << QStringLiteral("// -->");
    page.blank();
    page << QStringLiteral("</script>");
    page.blank();
    page.blank();
}
} // namespace

void appendRolloverScript(PageText &page, const MenuDescription &menu, const PageNames &names)
{
    appendPreloading(page, menu);
    for (int k = 1; k <= menu.buttonCount(); ++k)
        appendButtonFunctions(page, menu, k);
    if (menu.framed()) {
        for (int k = 1; k <= menu.buttonCount(); ++k)
            appendFrameLoader(page, menu, names, k);
    }
    appendBlockEnd(page);
}
