#include "pages/ModernSubmenuStyle.h"

#include "model/ColorValue.h"

namespace {
// Where a submenu opens in the flow, a horizontal menu's buttons keep to the top of their row.
// The chevron sits on a white patch of its own, so that it shows on any colour of the menu; it
// points down while its submenu is closed.
constexpr char16_t Style[] =
    uR"(.menu li.parent { position: relative; display: grid; grid-template-columns: auto auto; justify-content: start; align-items: center }
.menu.horizontal:not(.submenus-scripted) > ul { align-items: flex-start }
.menu ul.submenu { grid-column: 1 / -1; display: flex; flex-direction: column; flex-wrap: nowrap; align-items: flex-start; padding-inline-start: 16px }
.menu ul.submenu[hidden] { display: none }
.menu li.parent > button { display: flex; align-items: center; margin: 0; padding: 0; border: 0; background: none; color: inherit; font: inherit; cursor: pointer }
.menu li.parent > button::after { content: ""; margin: 0 8px; border: 6px solid transparent; border-top-color: #000000; border-bottom-width: 0; background: #FFFFFF; outline: 3px solid #FFFFFF; forced-color-adjust: none }
.menu li.parent > button[aria-expanded=true]::after { transform: rotate(180deg) }
.menu .more { justify-content: center; min-width: 24px; min-height: 24px }
.menu li.parent > button:focus-visible { position: relative; z-index: 1; outline: 2px solid #000000; outline-offset: 2px; box-shadow: 0 0 0 2px #FFFFFF }
.menu li.holds-current > :first-child { position: relative }
.menu li.holds-current > :first-child::before { content: ""; position: absolute; left: 0; right: 0; bottom: -4px; height: 3px; background: #000000; box-shadow: 0 0 0 1px #FFFFFF }
.menu.submenus-scripted ul.submenu { position: fixed; z-index: 3; max-height: 100vh; box-sizing: border-box; overflow-y: auto; margin: 0; padding: 4px; border: 1px solid #808080 })";

constexpr char16_t NarrowStyle[] = uR"(@media (max-width: 40em) {
.menu.horizontal > ul { align-items: flex-start }
.menu.submenus-scripted ul.submenu { position: static; max-height: none; overflow: visible; padding: 0; padding-inline-start: 16px; border: 0; background: none }
})";
} // namespace

void appendModernSubmenuStyle(PageText &sheet, const MenuDescription &menu)
{
    sheet.lines(Style);
    // An open submenu covers the page, so it takes the menu's colour, or white, as frames were.
    sheet << QStringLiteral(".menu.submenus-scripted ul.submenu { background: ") +
                 (isPageColour(menu.colour) ? menu.colour : QStringLiteral("#FFFFFF")) + QStringLiteral(" }");
    sheet.lines(NarrowStyle);
}
