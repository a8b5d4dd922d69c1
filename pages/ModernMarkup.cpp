#include "pages/ModernMarkup.h"

#include "model/Submenus.h"
#include "pages/MenuColumnWidth.h"
#include "pages/ModernEscaping.h"
#include "pages/SubmenuSwitch.h"

#include <cmath>

namespace {
QString attribute(const QString &name, const QString &value)
{
    return QLatin1Char(' ') + name + QStringLiteral("=") + Q + value + Q;
}

// src, and srcset when the picture has a 2x partner; an empty name gives nothing.
struct Sources {
    QString src;
    QString srcset;
};

std::optional<Sources> sourcesOf(const QString &name, const PictureFolder &pictures)
{
    if (urlText(name).isEmpty())
        return std::nullopt;
    Sources sources{htmlAttribute(urlText(name)), {}};
    if (const std::optional<QString> partner = pictures.doubleDensityPartner(name))
        sources.srcset = htmlAttribute(srcsetUrlText(name) + QStringLiteral(" 1x, ") +
                                       srcsetUrlText(*partner) + QStringLiteral(" 2x"));
    return sources;
}

// A state without a picture shows the run's blank one.
QString pictureAttributes(const std::optional<Sources> &sources, const PageNames &names)
{
    if (!sources)
        return attribute(QStringLiteral("src"), htmlAttribute(urlText(names.blank)));
    QString out = attribute(QStringLiteral("src"), sources->src);
    if (!sources->srcset.isEmpty())
        out += attribute(QStringLiteral("srcset"), sources->srcset);
    return out;
}

// The picture of one more state, for the script: data-NAME, and data-NAME-srcset with a 2x
// partner. A state without a picture of its own gives nothing, or an empty data-NAME when told.
QString stateAttributes(const QString &state, const std::optional<Sources> &sources, bool markEmpty = false)
{
    if (!sources)
        return markEmpty ? attribute(QStringLiteral("data-") + state, QString()) : QString();
    QString out = attribute(QStringLiteral("data-") + state, sources->src);
    if (!sources->srcset.isEmpty())
        out += attribute(QStringLiteral("data-") + state + QStringLiteral("-srcset"), sources->srcset);
    return out;
}

std::optional<int> pixels(const QString &text)
{
    const std::optional<double> value = numberInText(text);
    if (!value || *value < 0 || *value > 100000)
        return std::nullopt;
    return int(std::lround(*value));
}

// width and height, or with a prefix the attributes that hand them to the script.
QString sizeAttributes(const ShownSize &size, const QString &prefix = QString())
{
    QString out;
    if (size.width)
        out += attribute(prefix + QStringLiteral("width"), QString::number(*size.width));
    if (size.height)
        out += attribute(prefix + QStringLiteral("height"), QString::number(*size.height));
    return out;
}

ShownSize ownSize(const QString &name, const PictureFolder &pictures)
{
    const std::optional<QSize> own = pictures.pictureSize(name);
    if (!own || !own->isValid())
        return {};
    return ShownSize{own->width(), own->height()};
}

// The size of a button's highlight picture, for the script to give the highlight as it swaps.
QString highlightSizeAttributes(const QString &name, const PictureFolder &pictures)
{
    return sizeAttributes(ownSize(name, pictures), QStringLiteral("data-highlight-"));
}

// The button's name; a link needs one, so a blank name gives the button's number.
QString alternativeText(const MenuDescription &menu, int k)
{
    const QString name = menu.names.value(k - 1);
    return name.trimmed().isEmpty() ? QStringLiteral("Button %1").arg(k) : name;
}

// A page that names its language or direction has each name and status text find its own, so
// that a name in another script reads in its order.
QString ownDirection(const MenuDescription &menu)
{
    return !menu.language.isEmpty() || menu.direction != TextDirection::Auto
               ? attribute(QStringLiteral("dir"), QStringLiteral("auto"))
               : QString();
}

// The status text and the other pictures a button's element names for the rollover script.
QString rolloverAttributes(const MenuDescription &menu, const ButtonEntry &button,
                           const PictureFolder &pictures)
{
    QString out;
    const QString status = button[ButtonField::Status_Bar_Text];
    if (!menu.noStatusBar && !status.trimmed().isEmpty())
        out += attribute(QStringLiteral("title"), htmlAttribute(status));
    out += stateAttributes(QStringLiteral("over"), sourcesOf(button[ButtonField::Mouse_Over], pictures));
    if (!menu.noOnClick)
        out += stateAttributes(QStringLiteral("click"), sourcesOf(button[ButtonField::On_Click], pictures));
    if (!menu.noHighlight)
        out += stateAttributes(QStringLiteral("highlight"),
                               sourcesOf(button[ButtonField::HighLight], pictures), true) +
               highlightSizeAttributes(button[ButtonField::HighLight], pictures);
    return out;
}

QString pictureElement(const MenuDescription &menu, int k, const PictureFolder &pictures,
                       const PageNames &names)
{
    const ButtonEntry &button = menu.table.entry(k - 1);
    return QStringLiteral("<img") + ownDirection(menu) +
           pictureAttributes(sourcesOf(button[ButtonField::Normal_Button], pictures), names) +
           attribute(QStringLiteral("alt"), htmlAttribute(alternativeText(menu, k))) +
           sizeAttributes(shownSize(button, pictures)) + QStringLiteral(">");
}

QString linkElement(const MenuDescription &menu, int k, const PictureFolder &pictures, const PageNames &names)
{
    const ButtonEntry &button = menu.table.entry(k - 1);
    // A button without a link is no link (href="" would load the menu page itself, in main too),
    // and no <a>, which a browser whose script listens to it calls a link.
    const QString target = urlText(button[ButtonField::Link_To]);
    const QString element = target.isEmpty() ? QStringLiteral("span") : QStringLiteral("a");
    QString link = QStringLiteral("<") + element;
    if (!target.isEmpty())
        link += attribute(QStringLiteral("href"), htmlAttribute(target));
    link += ownDirection(menu);
    if (!target.isEmpty() && menu.framed())
        link += attribute(QStringLiteral("target"), QStringLiteral("main"));
    // The page main opens with is this link's: it is the current one until another is followed.
    if (!target.isEmpty() && menu.framed() && target == urlText(names.main))
        link += attribute(QStringLiteral("aria-current"), QStringLiteral("page"));
    return link + rolloverAttributes(menu, button, pictures) + QStringLiteral(">") +
           pictureElement(menu, k, pictures, names) + QStringLiteral("</") + element + QStringLiteral(">");
}

QString linkLine(const MenuDescription &menu, int k, const PictureFolder &pictures, const PageNames &names)
{
    return QStringLiteral("<li>") + linkElement(menu, k, pictures, names) + QStringLiteral("</li>");
}

QString submenuId(int k)
{
    return QStringLiteral("zelkor-submenu-%1").arg(k);
}

// The toggle's state as the page ships it: open, so that every sub-button is reachable without
// the script, which closes it.
QString toggleAttributes(int k)
{
    return attribute(QStringLiteral("type"), QStringLiteral("button")) +
           attribute(QStringLiteral("aria-expanded"), QStringLiteral("true")) +
           attribute(QStringLiteral("aria-controls"), submenuId(k));
}

// A top button with sub-buttons: without a link of its own it is the toggle; with one, its link
// is followed by a toggle of its own, named after the button.
QString parentOpening(const MenuDescription &menu, int k, const PictureFolder &pictures,
                      const PageNames &names)
{
    const ButtonEntry &button = menu.table.entry(k - 1);
    QString line = QStringLiteral("<li class=") + Q + QStringLiteral("parent") + Q + QStringLiteral(">");
    if (urlText(button[ButtonField::Link_To]).isEmpty())
        return line + QStringLiteral("<button") + toggleAttributes(k) + ownDirection(menu) +
               rolloverAttributes(menu, button, pictures) + QStringLiteral(">") +
               pictureElement(menu, k, pictures, names) + QStringLiteral("</button>");
    return line + linkElement(menu, k, pictures, names) + QStringLiteral("<button class=") + Q +
           QStringLiteral("more") + Q + toggleAttributes(k) +
           attribute(QStringLiteral("aria-label"),
                     htmlAttribute(QStringLiteral("More %1 pages").arg(alternativeText(menu, k)))) +
           QStringLiteral("></button>");
}

// The first button's highlight until a button is entered; hidden while it names no picture. Its
// box is as tall as the tallest highlight, so that the buttons stay where they are.
QString highlightLine(const MenuDescription &menu, const PictureFolder &pictures, const PageNames &names)
{
    const QString name = menu.table.value(0, ButtonField::HighLight);
    const std::optional<Sources> sources = sourcesOf(name, pictures);
    return QStringLiteral("<div class=") + Q + QStringLiteral("lights") + Q + QStringLiteral("><img class=") +
           Q + QStringLiteral("highlight") + Q + pictureAttributes(sources, names) +
           attribute(QStringLiteral("alt"), QString()) +
           (sources ? sizeAttributes(ownSize(name, pictures)) : QString()) +
           (sources ? QString() : QStringLiteral(" hidden")) + QStringLiteral("></div>");
}
} // namespace

ShownSize shownSize(const ButtonEntry &button, const PictureFolder &pictures)
{
    ShownSize size{pixels(button[ButtonField::Img_Width]), pixels(button[ButtonField::Img_Height])};
    if (size.width || size.height)
        return size;
    const ShownSize own = ownSize(button[ButtonField::Normal_Button], pictures);
    return own.width ? own : size;
}

ShownSize highlightSize(const ButtonEntry &button, const PictureFolder &pictures)
{
    const QString name = button[ButtonField::HighLight];
    return urlText(name).isEmpty() ? ShownSize{} : ownSize(name, pictures);
}

std::optional<int> tallestHighlight(const MenuDescription &menu, const PictureFolder &pictures)
{
    std::optional<int> tallest;
    for (int k = 1; k <= menu.buttonCount(); ++k) {
        if (!ButtonTable::hasSlot(k - 1))
            continue;
        const std::optional<int> height = highlightSize(menu.table.entry(k - 1), pictures).height;
        if (height && (!tallest || *height > *tallest))
            tallest = height;
    }
    return tallest;
}

void appendModernMenu(PageText &page, const MenuDescription &menu, const PictureFolder &pictures,
                      const PageNames &names)
{
    page << QStringLiteral("<nav class=") + Q + QStringLiteral("menu ") +
                (menu.vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal")) + Q +
                QStringLiteral(">");
    // Shown by the script on a narrow screen where the menu is longer than the screen is high.
    page << QStringLiteral("<button type=") + Q + QStringLiteral("button") + Q + QStringLiteral(" class=") +
                Q + QStringLiteral("menu-button") + Q + QStringLiteral(" aria-expanded=") + Q +
                QStringLiteral("true") + Q + QStringLiteral(" aria-controls=") + Q +
                QStringLiteral("menu-items") + Q + QStringLiteral(" hidden>Menu</button>");
    if (!menu.noHighlight)
        page << highlightLine(menu, pictures, names);
    page << QStringLiteral("<ul id=") + Q + QStringLiteral("menu-items") + Q + QStringLiteral(">");
    for (const MenuBranch &branch : menuBranches(menu.table, menu.buttonCount())) {
        const int k = branch.top + 1;
        if (branch.subs.isEmpty()) {
            page << linkLine(menu, k, pictures, names);
            continue;
        }
        page << parentOpening(menu, k, pictures, names)
             << QStringLiteral("<ul class=") + Q + QStringLiteral("submenu") + Q + QStringLiteral(" id=") +
                    Q + submenuId(k) + Q + QLatin1Char(' ') + QLatin1String(SubmenuMarker) +
                    QStringLiteral(">");
        for (const int sub : branch.subs)
            page << linkLine(menu, sub + 1, pictures, names);
        page << QStringLiteral("</ul></li>");
    }
    page << QStringLiteral("</ul>") << QStringLiteral("</nav>");
}
