/*
 * Turns the looks of a menu's text buttons into the lines of a style sheet. textButtonLooks runs
 * first and reads the look texts into one look for the menu plus an optional one per button;
 * textButtonClass and textButtonRules then work from that result and have to agree on the class
 * look-N, where N is the position plus one. For a look, appendLookRules writes the box once and
 * then one rule per state. The rules lean on their order, as many of their selectors weigh the
 * same and the later one wins.
 */
#include "pages/TextButtonStyle.h"

#include "look/LookToml.h"
#include "look/MenuLooks.h"
#include "look/ShapeMargins.h"
#include "pages/ModernEscaping.h"

#include <cmath>

namespace {
QString px(double value)
{
    // Six significant digits and a decimal point whatever the locale: 12.5 gives 12.5px and 0
    // gives 0px.
    return QString::number(value, 'g', 6) + QStringLiteral("px");
}

QString colour(LookColour c)
{
    return lookColourText(c);
}

// A text as a CSS string: quotes and backslashes escaped, and < and the control characters as
// escapes, so that no text can end the string or the style sheet.
QString cssString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        // An escape is the hexadecimal code and a space. CSS takes the space as the end of the
        // escape, so <b becomes \3c b; without it the b would be read as one more hexadecimal
        // digit.
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c.unicode() < 0x20 || c == u'<' || c == u'>' || c.unicode() == 0x7F)
            out += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        else
            out += c;
    }
    return out + u'"';
}

QString fontFamilies(const Look &look)
{
    // The generic names must stay unquoted, since in quotes they would mean a font of that name.
    // The comparison is case-sensitive, so Serif is quoted like an ordinary family.
    static const QStringList generic = {QStringLiteral("serif"), QStringLiteral("sans-serif"),
                                        QStringLiteral("monospace"), QStringLiteral("cursive"),
                                        QStringLiteral("fantasy"), QStringLiteral("system-ui")};
    QStringList families;
    for (const QString &family : look.fontFamilies)
        families << (generic.contains(family) ? family : cssString(family));
    // The list ends in a generic fallback even when the look names no family: Arial alone becomes
    // "Arial", sans-serif.
    if (!families.contains(QStringLiteral("sans-serif")))
        families << QStringLiteral("sans-serif");
    return families.join(QStringLiteral(", "));
}

// An index past the end gives the last colour, so one colour can serve as both halves of a split;
// an empty list gives full transparency.
LookColour stopOf(const QList<LookColour> &colours, qsizetype index)
{
    return colours.isEmpty() ? LookColour{0, 0, 0, 0} : colours.value(index, colours.last());
}

// The fill as background layers: the gloss over the shape inside the border, then the fill,
// laid out on the whole shape under the border as the pictures are.
QString background(const Look &look, const StateLook &state)
{
    // CSS paints the first layer on top, so the gloss has to go in before the fill. A plain colour
    // is allowed in the last layer alone, which is where the solid fill ends up.
    QStringList layers;
    if (look.gloss > 0) {
        // The strengths are rounded to steps of 1/255: a gloss of 0.5 gives 95/255, written
        // 0.3725, at the top and 25/255, written 0.09804, just above the middle. The jump from
        // 49.99% to 50% ends the gloss in a sharp edge.
        const double top = std::lround(190 * look.gloss) / 255.0;
        const double middle = std::lround(50 * look.gloss) / 255.0;
        layers << QStringLiteral("linear-gradient(rgb(255 255 255 / %1), rgb(255 255 255 / %2) 49.99%, "
                                 "rgb(255 255 255 / 0) 50%) border-box padding-box")
                      .arg(top, 0, 'g', 4)
                      .arg(middle, 0, 'g', 4);
    }
    switch (look.fill) {
    case FillKind::Solid: layers << colour(stopOf(state.fillColours, 0)); break;
    case FillKind::Split:
        // Both stops lie at 50%, which makes a hard edge instead of a blend.
        layers << QStringLiteral("linear-gradient(%1 50%, %2 50%) border-box")
                      .arg(colour(stopOf(state.fillColours, 0)), colour(stopOf(state.fillColours, 1)));
        break;
    case FillKind::Gradient: {
        QStringList stops;
        // A gradient needs two stops at least, so a single colour is repeated by stopOf; colours
        // after the third are ignored.
        const qsizetype count = std::clamp<qsizetype>(state.fillColours.size(), 2, 3);
        for (qsizetype i = 0; i < count; ++i)
            stops << colour(stopOf(state.fillColours, i));
        layers << QStringLiteral("linear-gradient(%1deg, %2) border-box")
                      .arg(QString::number(look.gradientAngle, 'g', 6), stops.join(QStringLiteral(", ")));
        break;
    }
    }
    return layers.join(QStringLiteral(", "));
}

bool castsShadow(const Look &look)
{
    return look.shadowBlur > 0 || look.shadowX != 0 || look.shadowY != 0;
}

// The shadow stays where the normal button casts it while a click moves the button by offset.
QString boxShadow(const Look &look, const StateLook &state)
{
    if (!castsShadow(look) || state.shadowColour.alpha == 0)
        return QStringLiteral("none");
    // The transform in stateDeclarations moves the shadow along with the button, so the offset is
    // taken off here: with shadowY 4 and offset 1 the shadow is set at 3px and still lands at 4.
    return px(look.shadowX) + u' ' + px(look.shadowY - state.offset) + u' ' + px(look.shadowBlur) + u' ' +
           colour(state.shadowColour);
}

QString textShadow(const Look &look, const StateLook &state)
{
    // Without an offset the unblurred shadow would lie hidden behind the letters, so none is
    // written.
    if (state.textShadowColour.alpha == 0 || (look.textShadowX == 0 && look.textShadowY == 0))
        return QStringLiteral("none");
    return px(look.textShadowX) + u' ' + px(look.textShadowY) + QStringLiteral(" 0 ") + colour(state.textShadowColour);
}

// The look's shadow and more, as one box-shadow list.
QString shadowList(const Look &look, const StateLook &state, const QString &more = QString())
{
    const QString own = boxShadow(look, state);
    if (more.isEmpty())
        return own;
    // The word none is valid on its own but not inside a list, so it gives way to the addition.
    return own == QStringLiteral("none") ? more : own + QStringLiteral(", ") + more;
}

// What a state changes: fill, text, border and shadows, and a click's offset.
QString stateDeclarations(const Look &look, ButtonState which)
{
    const StateLook state = stateLook(look, which);
    QString out = QStringLiteral("background: ") + background(look, state) + QStringLiteral("; color: ") +
                  colour(state.textColour);
    // Without a border the box says border: 0, and a colour would have nothing to paint.
    if (look.borderWidth > 0)
        out += QStringLiteral("; border-color: ") + colour(state.borderColour);
    out += QStringLiteral("; box-shadow: ") + boxShadow(look, state) + QStringLiteral("; text-shadow: ") +
           textShadow(look, state);
    // A click writes its transform even for an offset of 0: the pointer is still over the button
    // then, and an offset from the :hover rule would otherwise stay in force.
    if (which == ButtonState::Click || state.offset != 0)
        out += QStringLiteral("; transform: translateY(") + px(state.offset) + u')';
    return out;
}

// A tab on the left or right edge has its label running vertically, which swaps the minimum size
// and the paddings in boxDeclarations.
bool turned(const Look &look)
{
    return look.shape == LookShape::Tab && (look.tabEdge == TabEdge::Left || look.tabEdge == TabEdge::Right);
}

QString radius(const Look &look)
{
    switch (look.shape) {
    case LookShape::Rectangle: return QStringLiteral("0");
    case LookShape::Rounded: return px(look.radius);
    // A radius far larger than the button is scaled down by CSS until the ends are half circles,
    // whatever the height.
    case LookShape::Pill: return QStringLiteral("9999px");
    case LookShape::Tab: break;
    }
    const QString r = px(look.radius);
    const QString o = QStringLiteral("0");
    // Top-left, top-right, bottom-right, bottom-left.
    switch (look.tabEdge) {
    // The two corners on the named edge are rounded and the opposite two stay square.
    case TabEdge::Top: return QStringList{r, r, o, o}.join(u' ');
    case TabEdge::Bottom: return QStringList{o, o, r, r}.join(u' ');
    case TabEdge::Left: return QStringList{r, o, o, r}.join(u' ');
    case TabEdge::Right: return QStringList{o, r, r, o}.join(u' ');
    }
    return o;
}

// The label's place along its line; a turned label's line runs from its start as the writing mode says.
QString justification(const Look &look)
{
    switch (look.alignment) {
    case TextAlignment::Left: return QStringLiteral("flex-start");
    case TextAlignment::Right: return QStringLiteral("flex-end");
    case TextAlignment::Centre: break;
    }
    return QStringLiteral("center");
}

// The first child stands left in a row and on top in a column, so these directions hold for markup
// with the icon ahead of the label.
QString iconDirection(const Look &look)
{
    switch (look.iconSide) {
    case IconSide::Left: return QStringLiteral("row");
    case IconSide::Right: return QStringLiteral("row-reverse");
    case IconSide::Top: return QStringLiteral("column");
    case IconSide::Bottom: return QStringLiteral("column-reverse");
    }
    return QStringLiteral("row");
}

// The shape's box: a fixed size is the picture's, so the margins the shadow and the click take
// come off it; the margins make the button take the picture's room.
QString boxDeclarations(const Look &look)
{
    const ShapeMargins m = shapeMargins(look);
    const bool turn = turned(look);
    // With a width of 120 and margins of 3 and 5 the box is 112px wide and fills 120 with its
    // margins. The border-box sizing keeps padding and border within the 112. A width or height of
    // 0 leaves the size to the content.
    QString out = QStringLiteral("display: flex; flex-direction: ") + iconDirection(look) +
                  QStringLiteral("; align-items: center; justify-content: ") + justification(look) +
                  QStringLiteral("; box-sizing: border-box; width: ") +
                  (look.width > 0 ? px(look.width - m.left - m.right) : QStringLiteral("auto")) +
                  QStringLiteral("; height: ") +
                  (look.height > 0 ? px(look.height - m.top - m.bottom) : QStringLiteral("auto"));
    if (look.minWidth > 0)
        out += (turn ? QStringLiteral("; min-height: ") : QStringLiteral("; min-width: ")) + px(look.minWidth);
    // CSS takes the vertical padding first. For padding 12 and paddingY 6 an upright button gets
    // 6px 12px and a turned one 12px 6px, so the larger room stays at the label's ends.
    out += QStringLiteral("; padding: ") +
           (turn ? px(look.padding) + u' ' + px(look.paddingY) : px(look.paddingY) + u' ' + px(look.padding)) +
           QStringLiteral("; margin: ") + QStringList{px(m.top), px(m.right), px(m.bottom), px(m.left)}.join(u' ');
    out += look.borderWidth > 0 ? QStringLiteral("; border: ") + px(look.borderWidth) + QStringLiteral(" solid")
                                : QStringLiteral("; border: 0");
    out += QStringLiteral("; border-radius: ") + radius(look);
    // With sideways-lr the label reads from bottom to top, with sideways-rl from top to bottom.
    if (turn)
        out += look.tabEdge == TabEdge::Left ? QStringLiteral("; writing-mode: sideways-lr")
                                             : QStringLiteral("; writing-mode: sideways-rl");
    // The font shorthand needs this order, style, weight, size and then families, or the whole
    // declaration is dropped.
    out += QStringLiteral("; font: ") + (look.italic ? QStringLiteral("italic ") : QString()) +
           QString::number(look.fontWeight) + u' ' + px(look.fontSize) + QStringLiteral("/normal ") +
           fontFamilies(look);
    if (look.letterSpacing != 0)
        out += QStringLiteral("; letter-spacing: ") + px(look.letterSpacing);
    if (!look.icon.isEmpty())
        out += QStringLiteral("; gap: ") + px(look.iconGap);
    return out + QStringLiteral("; text-decoration: none; white-space: nowrap");
}

// A tinted icon is its picture's shape in the text's colour, as the drawn pictures tint it.
QString iconRule(const QString &selector, const Look &look)
{
    QString rule = selector + QStringLiteral(" .icon { flex: none; width: ") + px(look.iconSize) +
                   QStringLiteral("; height: ") + px(look.iconSize);
    // The mask lets the background through where the picture is opaque. As currentColor follows
    // the text, the icon changes colour with the state and needs no rule per state.
    if (look.iconTinted)
        rule += QStringLiteral("; background: currentColor; mask: url(") + cssString(urlText(look.icon)) +
                QStringLiteral(") center / contain no-repeat");
    return rule + QStringLiteral(" }");
}

// Focus keeps the page's white ring inside the outline on top of the look's own shadow.
const QString FocusHalo = QStringLiteral("0 0 0 2px #FFFFFF");

void appendLookRules(QStringList &rules, const QString &selector, const Look &look, const MenuDescription &menu)
{
    // The box must come before the state: its border shorthand resets the border colour, which the
    // state then sets.
    rules << selector + QStringLiteral(" { ") + boxDeclarations(look) + QStringLiteral("; ") +
                 stateDeclarations(look, ButtonState::Normal) + QStringLiteral(" }");
    if (!look.icon.isEmpty())
        rules << iconRule(selector, look);
    if (!menu.noHighlight)
        rules << selector + QStringLiteral("[aria-current=\"page\"] { ") +
                     stateDeclarations(look, ButtonState::Highlight) + QStringLiteral(" }");
    // The second rule replaces the box-shadow of the first as a whole, so the look's own shadow is
    // listed again beside the halo.
    rules << selector + QStringLiteral(":hover, ") + selector + QStringLiteral(":focus-visible { ") +
                 stateDeclarations(look, ButtonState::Over) + QStringLiteral(" }")
          << selector + QStringLiteral(":focus-visible { box-shadow: ") +
                 shadowList(look, stateLook(look, ButtonState::Over), FocusHalo) + QStringLiteral(" }");
    // Highlight, over and click selectors weigh the same. Click stands last so that it wins while
    // the button is also hovered or is the current page's.
    if (!menu.noOnClick)
        rules << selector + QStringLiteral(":active { ") + stateDeclarations(look, ButtonState::Click) +
                     QStringLiteral(" }");
}

// The system's colours, whatever the look: the labels as links, the pointed-at or focused one
// as a selection, the current page's with the highlight's colours.
constexpr char16_t ForcedColours[] =
    uR"(@media (forced-colors: active) {
  .menu .text { forced-color-adjust: none; background: Canvas; color: LinkText; border-color: LinkText; box-shadow: none; text-shadow: none }
  .menu span.text { color: CanvasText; border-color: CanvasText }
  .menu .text[aria-current="page"] { background: Canvas; color: CanvasText; border-color: CanvasText; text-decoration: underline }
  .menu .text:hover, .menu .text:focus-visible { background: Highlight; color: HighlightText; border-color: HighlightText; outline-color: CanvasText }
  .menu .text:active { background: Highlight; color: HighlightText }
})";
} // namespace

TextButtonLooks textButtonLooks(const MenuDescription &menu)
{
    TextButtonLooks looks;
    const toml::table menuTable = lookTableOf(menu.look);
    // No button table here: this is the look shared by buttons without one of their own.
    looks.menu = buttonLook(&menuTable, nullptr);
    looks.sameWidth = looks.menu.sameWidth;
    for (int k = 0; k < menu.buttonCount(); ++k) {
        const QString &own = menu.table.entry(k).look;
        if (own.isEmpty()) {
            // The empty entry keeps the list in step with the positions, which index it later.
            looks.own << std::nullopt;
            continue;
        }
        const toml::table buttonTable = lookTableOf(own);
        looks.own << buttonLook(&menuTable, &buttonTable);
    }
    return looks;
}

QString textButtonClass(const TextButtonLooks &looks, int position)
{
    // A position outside the list counts as having no look of its own. The first button, at
    // position 0, gets look-1; text is kept beside it so that the shared rules still match.
    return looks.own.value(position) ? QStringLiteral("text look-%1").arg(position + 1) : QStringLiteral("text");
}

QStringList textButtonRules(const TextButtonLooks &looks, const MenuDescription &menu)
{
    QStringList rules;
    if (looks.sameWidth) {
        // The widest label decides: the column's or the row's buttons are stretched to it.
        rules << (menu.vertical ? QStringLiteral(".menu ul { width: max-content; align-items: stretch }")
                                : QStringLiteral(".menu ul { width: max-content; display: grid; grid-auto-flow: "
                                                 "column; grid-auto-columns: 1fr; align-items: end }"));
        // As a flex column the item stretches its button to the full width that the list gave it.
        rules << QStringLiteral(".menu li { display: flex; flex-direction: column }");
    }
    // The menu's look goes first: .menu .text and .menu .look-2 weigh the same, so a button's own
    // look wins by coming later.
    appendLookRules(rules, QStringLiteral(".menu .text"), looks.menu, menu);
    for (qsizetype k = 0; k < looks.own.size(); ++k) {
        if (looks.own[k])
            appendLookRules(rules, QStringLiteral(".menu .look-%1").arg(k + 1), *looks.own[k], menu);
    }
    // These rules go last so that they also win over equally weighted rules of the buttons' own
    // looks.
    for (const QStringView line : QStringView(ForcedColours).split(u'\n'))
        rules << line.toString();
    return rules;
}
