#include "pages/ModernPage.h"

#include "model/ColorValue.h"
#include "model/Submenus.h"
#include "pages/Credits.h"
#include "pages/ModernEscaping.h"
#include "pages/ModernHead.h"
#include "pages/ModernMarkup.h"
#include "pages/ModernScript.h"
#include "pages/ModernSubmenuScript.h"
#include "pages/ModernSubmenuStyle.h"

#include <algorithm>

namespace {
// The background as CSS: the colour when it is a colour CSS reads (hex or a name; anything else
// the browser would drop) or else fallback, the picture when there is one. Neither can end the
// style sheet.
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

// The menu column: the first button's width and 25 pixels more, and room beside each submenu's
// parent for its toggle; as wide as the menu where the first button's width is unknown.
QString menuColumn(const MenuDescription &menu, const PictureFolder &pictures)
{
    std::optional<int> width = shownSize(menu.table.entry(0), pictures).width;
    if (!width)
        return QStringLiteral("auto");
    *width += 25;
    for (int position = 0; position < menu.buttonCount(); ++position) {
        const std::optional<int> parent = shownSize(menu.table.entry(position), pictures).width;
        if (parent && hasSubButtons(menu.table, menu.buttonCount(), position))
            width = std::max(*width, *parent + SubmenuToggleWidth + 16);
    }
    return QString::number(*width) + QStringLiteral("px");
}

void appendGrid(PageText &page, const MenuDescription &menu, const PictureFolder &pictures)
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
    // Grey lines part the regions, as a frameset's borders did; the regions are white as frames were.
    page << QStringLiteral("body { margin: 0; height: 100vh; display: grid; gap: 2px; background: #C0C0C0; "
                           "grid-template-columns: ") +
                menuColumn(menu, pictures) + QStringLiteral(" 1fr; grid-template-rows: ") + rows +
                QStringLiteral("; grid-template-areas: ") + areas + QStringLiteral(" }")
         << QStringLiteral(".menu { grid-area: menu; overflow: auto; padding: 8px; color: #000000") +
                background(menu, QStringLiteral("#FFFFFF")) + QStringLiteral(" }")
         << QStringLiteral(
                "iframe { display: block; width: 100%; height: 100%; border: 0; background: #FFFFFF }");
    for (const char *region : {"main", "banner", "bottom"})
        page << QStringLiteral("iframe[name=%1] { grid-area: %1 }").arg(QLatin1String(region));
}

constexpr char16_t MenuStyle[] =
    uR"(.menu ul { display: flex; flex-direction: column; align-items: flex-start; margin: 0; padding: 0; list-style: none }
.menu.horizontal ul { flex-direction: row; flex-wrap: wrap; align-items: flex-end }
.menu li > *, .menu img { display: block }
.menu [hidden] { display: none }
.skip { position: absolute; left: 8px; top: 8px; z-index: 2; padding: 4px 8px; background: #FFFFFF; color: #000000 }
.skip:not(:focus) { clip-path: inset(50%) }
.menu a:focus-visible { position: relative; z-index: 1; outline: 2px solid #000000; outline-offset: 2px; box-shadow: 0 0 0 2px #FFFFFF })";

void appendStyleSheet(PageText &page, const MenuDescription &menu, const PictureFolder &pictures)
{
    page << QStringLiteral("<style>");
    if (menu.framed())
        appendGrid(page, menu, pictures);
    else
        page << QStringLiteral("body { margin: 8px; color: #000000") + background(menu) +
                    QStringLiteral(" }");
    page.lines(MenuStyle);
    if (const std::optional<int> tallest = tallestHighlight(menu, pictures); tallest && !menu.noHighlight)
        page << QStringLiteral(".menu .lights { height: %1px }").arg(*tallest);
    if (hasSubmenus(menu.table, menu.buttonCount()))
        appendSubmenuStyle(page, menu);
    page << QStringLiteral("</style>");
}

// Main is the skip link's target; the banner and bottom pages hold nothing to reach by Tab, and a
// stop there would show no focus.
QString region(const QString &name, const QString &title, const QString &page)
{
    const QString stop = name == QStringLiteral("main")
                             ? QStringLiteral(" id=") + Q + name + Q
                             : QStringLiteral(" tabindex=") + Q + QStringLiteral("-1") + Q;
    return QStringLiteral("<iframe name=") + Q + name + Q + stop + QStringLiteral(" title=") + Q + title + Q +
           QStringLiteral(" src=") + Q + page + Q + QStringLiteral("></iframe>");
}

QString skipLink(const MenuDescription &menu)
{
    return QStringLiteral("<a class=") + Q + QStringLiteral("skip") + Q + QStringLiteral(" href=") + Q +
           (menu.framed() ? QStringLiteral("#main") : QStringLiteral("#content")) + Q +
           QStringLiteral(">Skip to content</a>");
}

} // namespace

PageText modernMenuPage(const MenuDescription &menu, const PictureFolder &pictures, const PageNames &names)
{
    PageText page;
    appendModernHeadStart(page, true, menu);
    // A document's page without a title of its own is named after its file.
    page << Credits::titleLine(menu.title.isEmpty() ? menu.fileTitle : menu.title);
    if (!menu.description.isEmpty())
        page << QStringLiteral("<meta name=") + Q + QStringLiteral("description") + Q +
                    QStringLiteral(" content=") + Q + htmlAttribute(menu.description) + Q +
                    QStringLiteral(">");
    appendStyleSheet(page, menu, pictures);
    page << QStringLiteral("</head>") << QStringLiteral("<body>") << skipLink(menu);
    if (menu.layout == FrameLayout::ThreeFrames || menu.layout == FrameLayout::FourFrames)
        page << region(QStringLiteral("banner"), QStringLiteral("Banner"), names.banner);
    appendModernMenu(page, menu, pictures);
    if (menu.framed())
        page << region(QStringLiteral("main"), QStringLiteral("Main"), names.main);
    if (menu.layout == FrameLayout::FourFrames)
        page << region(QStringLiteral("bottom"), QStringLiteral("Bottom"), names.bottom);
    if (!menu.framed())
        page << QStringLiteral("<div id=") + Q + QStringLiteral("content") + Q +
                    QStringLiteral(" tabindex=") + Q + QStringLiteral("-1") + Q + QStringLiteral("></div>");
    appendModernScript(page);
    if (hasSubmenus(menu.table, menu.buttonCount()))
        appendSubmenuScript(page);
    page << QStringLiteral("</body>") << QStringLiteral("</html>");
    return page;
}
