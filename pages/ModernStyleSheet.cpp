#include "pages/ModernStyleSheet.h"

#include "model/ColorValue.h"
#include "model/Submenus.h"
#include "pages/ModernEscaping.h"
#include "pages/ModernMarkup.h"
#include "pages/ModernSubmenuStyle.h"

#include <algorithm>

namespace {
// The background as CSS: the colour when it is a colour CSS reads (hex or a name; anything else
// the browser would drop) or else fallback, the picture when there is one. Neither can end the
// rule.
QString background(const MenuDescription &menu, const QString &fallback = QString())
{
    QStringList layers;
    if (isPageColour(menu.colour))
        layers << menu.colour;
    else if (!fallback.isEmpty())
        layers << fallback;
    const QString picture = urlText(menu.backgroundImage);
    if (!picture.isEmpty())
        layers << QStringLiteral("url(") + Q + picture + Q + QStringLiteral(")");
    if (layers.isEmpty())
        return {};
    return QStringLiteral("; background: ") + layers.join(QLatin1Char(' '));
}

// The menu column: the widest of the buttons' and highlight pictures, a submenu's parent with its
// toggle beside it, and 25 pixels more (the region's padding and the focus ring's room), or as
// wide as the menu when none has a width.
QString menuColumn(const MenuDescription &menu, const PictureFolder &pictures)
{
    std::optional<int> widest;
    const auto take = [&](std::optional<int> width) {
        if (width && (!widest || *width > *widest))
            widest = width;
    };
    for (int k = 0; k < menu.buttonCount(); ++k) {
        if (!ButtonTable::hasSlot(k))
            continue;
        const std::optional<int> width = shownSize(menu.table.entry(k), pictures).width;
        take(width && hasSubButtons(menu.table, menu.buttonCount(), k) ? *width + SubmenuToggleWidth : width);
        if (!menu.noHighlight)
            take(highlightSize(menu.table.entry(k), pictures).width);
    }
    return widest ? QString::number(*widest + 25) + QStringLiteral("px") : QStringLiteral("auto");
}

// The regions one above the other: the banner, the menu, main taking the rest, the bottom. On a
// narrow screen main keeps at least half the screen's height, and the page grows past it.
QString stackedGrid(const MenuDescription &menu, bool narrow)
{
    const bool banner = menu.layout != FrameLayout::TwoFrames;
    const bool bottom = menu.layout == FrameLayout::FourFrames;
    const QString main = narrow ? QStringLiteral("minmax(50vh, 1fr)") : QStringLiteral("1fr");
    const QString rows = (banner ? QStringLiteral("64px ") : QString()) + QStringLiteral("auto ") + main +
                         (bottom ? QStringLiteral(" 64px") : QString());
    const QString areas = (banner ? QStringLiteral("\"banner\" ") : QString()) +
                          QStringLiteral("\"menu\" \"main\"") +
                          (bottom ? QStringLiteral(" \"bottom\"") : QString());
    return QStringLiteral("grid-template-columns: minmax(0, 1fr); grid-template-rows: ") + rows +
           QStringLiteral("; grid-template-areas: ") + areas;
}

// The menu a column beside main, the banner above both and the bottom below.
QString sideBySideGrid(const MenuDescription &menu, const PictureFolder &pictures)
{
    QString rows = QStringLiteral("1fr");
    QString areas = QStringLiteral("\"menu main\"");
    if (menu.layout != FrameLayout::TwoFrames) {
        rows = QStringLiteral("64px ") + rows;
        areas = QStringLiteral("\"banner banner\" ") + areas;
    }
    if (menu.layout == FrameLayout::FourFrames) {
        rows += QStringLiteral(" 64px");
        areas += QStringLiteral(" \"bottom bottom\"");
    }
    return QStringLiteral("grid-template-columns: ") + menuColumn(menu, pictures) +
           QStringLiteral(" minmax(0, 1fr); grid-template-rows: ") + rows +
           QStringLiteral("; grid-template-areas: ") + areas;
}

// A vertical menu is the column beside main, a horizontal one the row above it.
void appendGrid(PageText &sheet, const MenuDescription &menu, const PictureFolder &pictures)
{
    // Grey lines part the regions, as a frameset's borders did; the regions are white as frames were.
    sheet << QStringLiteral(
                 ".menu-page { margin: 0; height: 100vh; display: grid; gap: 2px; background: #C0C0C0; ") +
                 (menu.vertical ? sideBySideGrid(menu, pictures) : stackedGrid(menu, false)) +
                 QStringLiteral(" }")
          << QStringLiteral(".menu { grid-area: menu; overflow: auto; padding: 8px; color: #000000") +
                 background(menu, QStringLiteral("#FFFFFF")) + QStringLiteral(" }")
          << QStringLiteral(
                 "iframe { display: block; width: 100%; height: 100%; border: 0; background: #FFFFFF }")
          << QStringLiteral(".menu-page > main { grid-area: main; min-width: 0; min-height: 0 }");
    for (const char *region : {"banner", "bottom"})
        sheet << QStringLiteral("iframe[name=%1] { grid-area: %1 }").arg(QLatin1String(region));
    // Forced colours paint the grey between the regions in the page's colour: lines part them there.
    sheet << QStringLiteral("@media (forced-colors: active) { .menu-page > .menu, .menu-page > main, "
                            ".menu-page > iframe { outline: 1px solid CanvasText } }");
    sheet << QStringLiteral("@media (max-width: 40em) { .menu-page { height: auto; min-height: 100vh; ") +
                 stackedGrid(menu, true) + QStringLiteral(" } }");
}

// The banner and bottom regions never scroll.
constexpr char16_t MenuStyle[] = uR"(.edge { overflow: hidden }
.menu ul { display: flex; flex-direction: column; align-items: flex-start; margin: 0; padding: 0; list-style: none }
.menu.horizontal ul { flex-direction: row; flex-wrap: wrap; align-items: flex-end }
.menu li > *, .menu img { display: block }
.menu [hidden] { display: none }
.skip { position: absolute; left: 8px; top: 8px; z-index: 2; padding: 4px 8px; background: #FFFFFF; color: #000000 }
.skip:not(:focus) { clip-path: inset(50%) }
.heading { position: absolute; width: 1px; height: 1px; margin: 0; overflow: hidden; clip-path: inset(50%); white-space: nowrap }
.menu a:focus-visible { position: relative; z-index: 1; outline: 2px solid #000000; outline-offset: 2px; box-shadow: 0 0 0 2px #FFFFFF }
.menu-button { display: block; margin: 0 0 8px; padding: 4px 12px; font: inherit }
.menu.folded ul, .menu.folded .lights { display: none }
@media (max-width: 40em) { .menu img { max-width: 100%; height: auto } })";
} // namespace

PageText modernStyleSheet(const MenuDescription &menu, const PictureFolder &pictures)
{
    PageText sheet;
    if (menu.framed())
        appendGrid(sheet, menu, pictures);
    else
        sheet << QStringLiteral(".menu-page { margin: 8px; color: #000000") + background(menu) +
                     QStringLiteral(" }");
    sheet.lines(MenuStyle);
    if (const std::optional<int> tallest = tallestHighlight(menu, pictures); tallest && !menu.noHighlight)
        sheet << QStringLiteral(".menu .lights { height: %1px }").arg(*tallest);
    if (hasSubmenus(menu.table, menu.buttonCount()))
        appendModernSubmenuStyle(sheet, menu);
    return sheet;
}
