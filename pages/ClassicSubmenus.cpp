/*
 * Gives the classic pages working submenus: classicSubmenus picks the branches that have any,
 * appendSubmenuStyle hides their DIVs, and appendSubmenuScript writes the script that opens and
 * closes them. The three agree with the button markup on names: a DIV is zelkorSubmenu plus its
 * parent's page number, and the class zelkorOpen shows it. Without frames a submenu floats beside
 * or below its parent's image and the script places it; in a frame it unfolds within the column.
 * Hover, focus, clicks, taps and Escape all end in the script's show(), which sets the class and
 * stops a pending timer.
 */
#include "pages/ClassicSubmenus.h"

#include "pages/MenuColumnWidth.h"
#include "pages/SubmenuSwitch.h"

namespace {
// The fly-out waits a moment before it opens, so that a pointer passing over a parent on its
// way elsewhere opens nothing, and longer before it closes, so that a pointer that slips off
// on its way into the submenu does not lose it.
constexpr char SubmenuScript[] = R"js(<script language="JavaScript">
(function (parents, unlinked, flyOut, beside) {
var openDelay = 250, closeDelay = 400, timers = {};
function submenu(k) { return document.getElementById("zelkorSubmenu" + k); }
function parentLink(k) { return document.images["menuitemIMG" + k].parentNode; }
function isOpen(k) { return / zelkorOpen$/.test(submenu(k).className); }
function place(k) {
if (!flyOut) return;
var image = document.images["menuitemIMG" + k].getBoundingClientRect(), style = submenu(k).style;
style.left = (beside ? image.right : image.left) + window.pageXOffset + "px";
style.top = (beside ? image.top : image.bottom) + window.pageYOffset + "px";
}
function show(k, open) {
clearTimeout(timers[k]);
if (open) place(k);
submenu(k).className = open ? "zelkorSubmenu zelkorOpen" : "zelkorSubmenu";
}
function openOnly(k) {
parents.forEach(function (other) { if (other !== k) show(other, false); });
show(k, true);
}
function later(k, action, delay) {
clearTimeout(timers[k]);
timers[k] = setTimeout(action, delay);
}
function close(k) { return function () { show(k, false); }; }
function placeAll() { parents.forEach(place); }
placeAll();
// A change that the live test makes in place runs the script again: it places, the first run listens.
if (window.zelkorSubmenusListen) return;
window.zelkorSubmenusListen = true;
window.addEventListener("load", placeAll);
window.addEventListener("resize", placeAll);
parents.forEach(function (k) {
[parentLink(k), submenu(k)].forEach(function (area) {
area.addEventListener("mouseenter", function () {
if (isOpen(k)) clearTimeout(timers[k]);
else later(k, function () { openOnly(k); }, openDelay);
});
area.addEventListener("mouseleave", function () { later(k, close(k), closeDelay); });
area.addEventListener("focusin", function () { openOnly(k); });
area.addEventListener("focusout", function () { later(k, close(k), closeDelay); });
});
});
// A click on a parent without a link of its own, and the first tap on a closed parent, opens or
// closes its submenu in place of the link. A press focuses the link, which opens the submenu, so
// what was open counts from before the press.
var press = { touch: false, open: [] };
document.addEventListener("pointerdown", function (event) {
press = { touch: event.pointerType === "touch", open: parents.filter(isOpen) };
}, true);
document.addEventListener("click", function (event) {
parents.forEach(function (k) {
if (!parentLink(k).contains(event.target)) return;
var wasOpen = press.open.indexOf(k) >= 0;
if (unlinked.indexOf(k) < 0 && (wasOpen || !press.touch)) return;
event.preventDefault();
event.stopPropagation();
if (wasOpen) show(k, false); else openOnly(k);
});
}, true);
// Escape closes every submenu; focus inside one goes back to its parent first, as that focus opens it.
document.addEventListener("keydown", function (event) {
if (event.key !== "Escape") return;
parents.forEach(function (k) {
if (submenu(k).contains(document.activeElement)) parentLink(k).focus();
show(k, false);
});
});
})([PARENTS], [UNLINKED], FLY_OUT, BESIDE);
</script>)js";

// The words are JavaScript's own, as they are pasted into the script's closing call as arguments.
QString literal(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

QList<MenuBranch> classicSubmenus(const MenuDescription &menu)
{
    QList<MenuBranch> submenus = menuBranches(menu.table, menu.buttonCount());
    // menuBranches also lists top buttons that open nothing. Dropping them leaves each branch with
    // at least one sub-button, which appendButtonMarkup needs, and spares the script parents that
    // have no DIV to find.
    submenus.removeIf([](const MenuBranch &branch) { return branch.subs.isEmpty(); });
    return submenus;
}

void appendSubmenuStyle(PageText &page, const MenuDescription &menu)
{
    // In a frame the closed submenu takes no room, and the buttons below move down when it opens.
    // Without frames it lies over the page, so opening it shifts nothing, and visibility is enough
    // to hide it.
    const QString hidden = menu.framed() ? QStringLiteral("display: none; margin-left: %1px").arg(InFrameSubmenuIndent)
                                         : QStringLiteral("position: absolute; z-index: 1; visibility: hidden");
    const QString shown = menu.framed() ? QStringLiteral("display: block") : QStringLiteral("visibility: visible");
    page << QStringLiteral("<style type=") + Q + QStringLiteral("text/css") + Q + QStringLiteral(">");
    page << QStringLiteral(".zelkorSubmenu { ") + hidden + QStringLiteral(" }");
    // Must come after the hiding rule: .zelkorOpen weighs as much as .zelkorSubmenu, an open DIV
    // has both classes, and the later rule wins. The second selector shows all submenus at once
    // while the html element carries OpenSubmenusClass.
    page << QStringLiteral(".zelkorOpen, html.") + QLatin1String(OpenSubmenusClass) +
                QStringLiteral(" .zelkorSubmenu { ") + shown + QStringLiteral(" }");
    page << QStringLiteral("</style>");
}

// The script looks up the parents' images and the DIVs as soon as it runs, so it belongs after the
// button markup in the page.
void appendSubmenuScript(PageText &page, const MenuDescription &menu, const QList<MenuBranch> &submenus)
{
    QStringList parents;
    QStringList unlinked;
    for (const MenuBranch &submenu : submenus) {
        // Numbers count from 1, as in the markup. With parents in slots 0 and 3, of which just the
        // second has no link, the script gets the lists 1, 4 and 4.
        parents << QString::number(submenu.top + 1);
        // An unlinked parent has nowhere to go, so the script lets any click on it open or close
        // its submenu. A linked one does so only on a tap while it is closed, and otherwise
        // follows its link.
        if (menu.table.value(submenu.top, ButtonField::Link_To).isEmpty())
            unlinked << parents.last();
    }
    // The placeholders are replaced wherever they occur, case and all, so the script must not use
    // these capitals for anything else; its own lowercase parents, unlinked and beside are left
    // alone. The inserted text is digits, commas, true or false and cannot contain a later
    // placeholder. BESIDE matters only without frames, as place() returns at once when FLY_OUT is
    // false.
    page.lines(QString::fromLatin1(SubmenuScript)
                   .replace(QStringLiteral("PARENTS"), parents.join(QStringLiteral(", ")))
                   .replace(QStringLiteral("UNLINKED"), unlinked.join(QStringLiteral(", ")))
                   .replace(QStringLiteral("FLY_OUT"), literal(!menu.framed()))
                   .replace(QStringLiteral("BESIDE"), literal(menu.vertical)));
}
