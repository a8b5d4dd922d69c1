/*
 * Turns the properties of a Look into a table that a window can edit as plain text. The builders
 * return LookParameter entries whose get and set closures know one field each, so a value travels
 * from the look to a control's text, and from that text back into the same field. The state
 * builders go one step deeper, through Look into a StateChanges, where an unset std::optional
 * reads as empty text. allParameters puts the entries in display order; lookParameters runs it
 * once and hands out that one list, whose entries callers may refer to by address.
 */
#include "editor/LookParameters.h"

#include <utility>

namespace {
using Kind = LookParameter::Kind;

// The range is meant for the control: numberControl limits its spin box and slider to it, while
// set stores the integer as it was read.
LookParameter whole(const char *key, const char *caption, const char *group, int Look::*field, int min, int max)
{
    return {QString::fromLatin1(key), QString::fromUtf8(caption), QString::fromUtf8(group), Kind::Whole, double(min),
            double(max), 1, false, {},
            [field](const Look &look) { return QString::number(look.*field); },
            [field](Look &look, const QString &text) {
                bool ok = false;
                // toInt returns 0 when it fails, so without the test of ok a text such as "12.5"
                // would store 0 instead of leaving the field alone.
                if (const int value = text.toInt(&ok); ok)
                    look.*field = value;
            }};
}

// scale is the number of steps in one unit. It has to be a power of ten, because numberControl
// takes its count of decimals from log10(scale): 10 gives steps of 0.1, 100 steps of 0.01.
LookParameter number(const char *key, const char *caption, const char *group, double Look::*field, double min,
                     double max, int scale)
{
    return {QString::fromLatin1(key), QString::fromUtf8(caption), QString::fromUtf8(group), Kind::Number, min, max,
            scale, false, {},
            [field](const Look &look) { return QString::number(look.*field); },
            [field](Look &look, const QString &text) {
                bool ok = false;
                if (const double value = text.toDouble(&ok); ok)
                    look.*field = value;
            }};
}

LookParameter onOff(const char *key, const char *caption, const char *group, bool Look::*field)
{
    return {QString::fromLatin1(key), QString::fromUtf8(caption), QString::fromUtf8(group), Kind::Switch, 0, 0, 1,
            false, {},
            [field](const Look &look) { return look.*field ? QStringLiteral("true") : QStringLiteral("false"); },
            [field](Look &look, const QString &text) {
                // Just these two spellings count, in lower case; other text must not fall through
                // to the comparison below, which would turn it into false.
                if (text == QLatin1String("true") || text == QLatin1String("false"))
                    look.*field = text == QLatin1String("true");
            }};
}

// E is deduced from the member pointer alone; the braced lists in allParameters give the compiler
// nothing to deduce it from.
template <typename E>
LookParameter choice(const char *key, const char *caption, const char *group, E Look::*field,
                     const QList<std::pair<QString, E>> &choices)
{
    QStringList names;
    for (const auto &entry : choices)
        names << entry.first;
    // names feeds the control, while the closures search choices. They capture it by value because
    // the argument is a temporary of the call, and get and set outlive it.
    return {QString::fromLatin1(key), QString::fromUtf8(caption), QString::fromUtf8(group), Kind::Choice, 0, 0, 1,
            false, names,
            [field, choices](const Look &look) {
                for (const auto &[name, value] : choices)
                    if (value == look.*field)
                        return name;
                // Reached when the field holds a value without a pair in choices, so a new
                // enumerator needs its pair in allParameters to be shown.
                return QString();
            },
            [field, choices](Look &look, const QString &text) {
                for (const auto &[name, value] : choices)
                    if (name == text)
                        look.*field = value;
            }};
}

LookParameter colour(const char *key, const char *caption, const char *group, LookColour Look::*field)
{
    return {QString::fromLatin1(key), QString::fromUtf8(caption), QString::fromUtf8(group), Kind::Colour, 0, 0, 1,
            false, {},
            [field](const Look &look) { return lookColourText(look.*field); },
            [field](Look &look, const QString &text) {
                // Empty text gets no treatment of its own here, unlike in stateColour: a plain
                // colour has no derived state to return to.
                if (const std::optional<LookColour> value = parseLookColour(text))
                    look.*field = *value;
            }};
}

// A list's colour at index: the first is always there; a later one emptied ends the list there.
QString colourAt(const QList<LookColour> &colours, qsizetype index)
{
    return index < colours.size() ? lookColourText(colours[index]) : QString();
}

// Shared by the normal look and the states. It keeps the list free of gaps, so a colour's place in
// the list is the one thing that tells which colour it is.
void setColourAt(QList<LookColour> &colours, qsizetype index, const QString &text)
{
    const std::optional<LookColour> value = parseLookColour(text);
    if (!value) {
        // first() must not be asked for more than the list holds, hence std::min. With three
        // colours, emptying index 1 keeps first(1), so the third goes as well. Emptying index 0,
        // or text that does not parse, changes nothing.
        if (text.isEmpty() && index > 0)
            colours = colours.first(std::min(index, colours.size()));
        return;
    }
    // An index at or past the end appends, whatever its distance from the end: with one colour in
    // the list, setting index 2 puts the new colour at index 1.
    if (index < colours.size())
        colours[index] = *value;
    else
        colours.append(*value);
}

// index counts from 0 while the keys count from 1, so "fill-colours-2" goes with index 1. The
// first colour is required and the later ones are optional.
LookParameter fillColour(const char *key, const char *caption, qsizetype index)
{
    return {QString::fromLatin1(key), QString::fromUtf8(caption), QStringLiteral("Fill"), Kind::Colour, 0, 0, 1,
            index > 0, {},
            [index](const Look &look) { return colourAt(look.fillColours, index); },
            [index](Look &look, const QString &text) { setColourAt(look.fillColours, index, text); }};
}

// The list of families is edited as one line of text separated by commas, and its order is kept.
LookParameter fonts()
{
    return {QStringLiteral("font"), QStringLiteral("Fonts (first found)"), QStringLiteral("Text"), Kind::Text, 0, 0, 1,
            false, {},
            [](const Look &look) { return look.fontFamilies.join(QStringLiteral(", ")); },
            [](Look &look, const QString &text) {
                QStringList families;
                // Blank pieces are dropped, so "Sans, , Serif," gives the two families Sans and
                // Serif.
                for (const QString &family : text.split(u','))
                    if (!family.trimmed().isEmpty())
                        families << family.trimmed();
                // Text with no name in it, such as "" or " , ", keeps the earlier families, so
                // this setter never empties the list.
                if (!families.isEmpty())
                    look.fontFamilies = families;
            }};
}

LookParameter iconFile()
{
    LookParameter icon{QStringLiteral("icon"), QStringLiteral("Icon file (SVG or PNG)"), QStringLiteral("Icon"),
                       Kind::Text, 0, 0, 1, false, {},
                       [](const Look &look) { return look.icon; },
                       [](Look &look, const QString &text) { look.icon = text.trimmed(); }};
    // A filter that is not empty is what makes LookWindow::textControl add a Browse button beside
    // the text.
    icon.fileFilter = QStringLiteral("Icons (SVG, PNG)|*.svg;*.png");
    return icon;
}

// A state's changes: empty is derived from the normal look.
LookParameter stateColour(const char *state, StateChanges Look::*changes, const char *key, const char *caption,
                          std::optional<LookColour> StateChanges::*field)
{
    const QString stateName = QString::fromLatin1(state);
    // The key is the state, a dot and the name, as in "over.text-colour". The dot matters beyond
    // the name: LookWindow::parameterControl looks for it to choose the placeholder "derived".
    return {stateName + u'.' + QString::fromLatin1(key), QString::fromUtf8(caption), stateName, Kind::Colour, 0, 0, 1,
            true, {},
            [changes, field](const Look &look) {
                // The .* operator groups from the left, so this picks the StateChanges first and
                // then its field.
                const std::optional<LookColour> &value = look.*changes.*field;
                return value ? lookColourText(*value) : QString();
            },
            [changes, field](Look &look, const QString &text) {
                // There are three outcomes: a colour that parses is stored, empty text unsets the
                // value, and other text leaves it as it was.
                if (const std::optional<LookColour> value = parseLookColour(text))
                    look.*changes.*field = *value;
                else if (text.isEmpty())
                    look.*changes.*field = std::nullopt;
            }};
}

LookParameter stateFill(const char *state, StateChanges Look::*changes, qsizetype index, const char *caption)
{
    const QString stateName = QString::fromLatin1(state);
    // The key is numbered from 1: index 0 of "over" becomes "over.fill-colours-1".
    return {stateName + QStringLiteral(".fill-colours-%1").arg(index + 1), QString::fromUtf8(caption), stateName,
            Kind::Colour, 0, 0, 1, true, {},
            [changes, index](const Look &look) {
                // The parentheses are needed, because a plain dot binds tighter than .* does.
                const std::optional<QList<LookColour>> &colours = (look.*changes).fillColours;
                return colours ? colourAt(*colours, index) : QString();
            },
            [changes, index](Look &look, const QString &text) {
                std::optional<QList<LookColour>> &colours = (look.*changes).fillColours;
                // setColourAt ignores an emptied first colour, so that case is handled before it:
                // the whole list is unset, a second colour included, and the state's fill is
                // derived again.
                if (index == 0 && text.isEmpty()) {
                    colours.reset();
                    return;
                }
                // Without a first colour a second one has no place; setColourAt would append it to
                // the empty list and so make it the first.
                if (!colours && index > 0)
                    return;
                // The change is made on a copy, so an unset value can be treated as an empty list
                // until there is something to store.
                QList<LookColour> list = colours.value_or(QList<LookColour>());
                setColourAt(list, index, text);
                // The copy is still empty when no list was set and the text did not parse. Storing
                // it would turn "derived" into a set list without colours.
                if (!list.isEmpty())
                    colours = list;
            }};
}

// Unset and 0 differ: 0 is stored as the state's own offset, while unset reads as empty text. For
// the range from -50 to 50, numberControl uses -51 as the position that means unset.
LookParameter stateOffset(const char *state, StateChanges Look::*changes)
{
    const QString stateName = QString::fromLatin1(state);
    return {stateName + QStringLiteral(".offset"), QStringLiteral("Moves down (px)"), stateName, Kind::Whole, -50, 50,
            1, true, {},
            [changes](const Look &look) {
                const std::optional<int> &offset = (look.*changes).offset;
                return offset ? QString::number(*offset) : QString();
            },
            [changes](Look &look, const QString &text) {
                bool ok = false;
                if (const int value = text.toInt(&ok); ok)
                    (look.*changes).offset = value;
                else if (text.isEmpty())
                    (look.*changes).offset = std::nullopt;
            }};
}

// The three states share these rows, and their order here is the order of the rows on a state's
// tab.
QList<LookParameter> stateParameters(const char *state, StateChanges Look::*changes)
{
    return {
        stateFill(state, changes, 0, "Fill colour"),
        stateFill(state, changes, 1, "Second fill colour"),
        stateColour(state, changes, "text-colour", "Text colour", &StateChanges::textColour),
        stateColour(state, changes, "border-colour", "Border colour", &StateChanges::borderColour),
        stateColour(state, changes, "shadow-colour", "Shadow colour", &StateChanges::shadowColour),
        stateOffset(state, changes),
    };
}

QList<LookParameter> allParameters()
{
    // The order counts: LookWindow::createParameters opens a tab when a group first appears and
    // adds rows as they come. So fonts() opens the Text tab and iconFile() the Icon tab.
    QList<LookParameter> all = {
        choice("shape", "Shape", "Shape", &Look::shape,
               {{QStringLiteral("rectangle"), LookShape::Rectangle},
                {QStringLiteral("rounded"), LookShape::Rounded},
                {QStringLiteral("pill"), LookShape::Pill},
                {QStringLiteral("tab"), LookShape::Tab}}),
        whole("radius", "Corner radius", "Shape", &Look::radius, 0, 500),
        choice("tab-edge", "Tab's edge", "Shape", &Look::tabEdge,
               {{QStringLiteral("top"), TabEdge::Top},
                {QStringLiteral("bottom"), TabEdge::Bottom},
                {QStringLiteral("left"), TabEdge::Left},
                {QStringLiteral("right"), TabEdge::Right}}),
        whole("width", "Width (0: from the text)", "Size", &Look::width, 0, 4000),
        whole("height", "Height (0: from the text)", "Size", &Look::height, 0, 4000),
        whole("padding", "Padding left and right", "Size", &Look::padding, 0, 500),
        whole("padding-y", "Padding above and below", "Size", &Look::paddingY, 0, 500),
        whole("min-width", "Smallest width", "Size", &Look::minWidth, 0, 4000),
        onOff("same-width", "Same width for all (the widest label)", "Size", &Look::sameWidth),
        fonts(),
        whole("font-size", "Font size (px)", "Text", &Look::fontSize, 4, 400),
        whole("font-weight", "Weight", "Text", &Look::fontWeight, 100, 900),
        onOff("italic", "Italic", "Text", &Look::italic),
        number("letter-spacing", "Letter spacing (px)", "Text", &Look::letterSpacing, -20, 100, 10),
        choice("align", "Alignment", "Text", &Look::alignment,
               {{QStringLiteral("left"), TextAlignment::Left},
                {QStringLiteral("centre"), TextAlignment::Centre},
                {QStringLiteral("right"), TextAlignment::Right}}),
        colour("text-colour", "Text colour", "Text", &Look::textColour),
        choice("fill", "Fill", "Fill", &Look::fill,
               {{QStringLiteral("solid"), FillKind::Solid},
                {QStringLiteral("split"), FillKind::Split},
                {QStringLiteral("gradient"), FillKind::Gradient}}),
        fillColour("fill-colours-1", "Fill colour", 0),
        fillColour("fill-colours-2", "Second fill colour", 1),
        fillColour("fill-colours-3", "Third gradient stop", 2),
        number("gradient-angle", "Gradient angle (degrees)", "Fill", &Look::gradientAngle, -360, 360, 1),
        whole("border-width", "Border width", "Fill", &Look::borderWidth, 0, 100),
        colour("border-colour", "Border colour", "Fill", &Look::borderColour),
        whole("shadow-x", "Shadow right (px)", "Effects", &Look::shadowX, -50, 50),
        whole("shadow-y", "Shadow down (px)", "Effects", &Look::shadowY, -50, 50),
        whole("shadow-blur", "Shadow blur (px)", "Effects", &Look::shadowBlur, 0, 50),
        colour("shadow-colour", "Shadow colour", "Effects", &Look::shadowColour),
        number("gloss", "Gloss", "Effects", &Look::gloss, 0, 1, 100),
        whole("text-shadow-x", "Text shadow right (px)", "Effects", &Look::textShadowX, -50, 50),
        whole("text-shadow-y", "Text shadow down (px)", "Effects", &Look::textShadowY, -50, 50),
        colour("text-shadow-colour", "Text shadow colour", "Effects", &Look::textShadowColour),
        iconFile(),
        whole("icon-size", "Icon size (px)", "Icon", &Look::iconSize, 1, 1000),
        whole("icon-gap", "Gap to the text (px)", "Icon", &Look::iconGap, 0, 500),
        choice("icon-side", "Icon's side", "Icon", &Look::iconSide,
               {{QStringLiteral("left"), IconSide::Left},
                {QStringLiteral("right"), IconSide::Right},
                {QStringLiteral("top"), IconSide::Top},
                {QStringLiteral("bottom"), IconSide::Bottom}}),
        onOff("icon-tint", "Tinted as the text", "Icon", &Look::iconTinted),
    };
    // The accent is a field of Look itself, so its key has no dot, but its group "highlight" puts
    // it on that state's tab. Coming before the state's own entries, it is the first row there.
    all << stateParameters("over", &Look::over) << stateParameters("click", &Look::click)
        << colour("accent", "Accent colour (its fill)", "highlight", &Look::accent)
        << stateParameters("highlight", &Look::highlight);
    return all;
}
} // namespace

const QList<LookParameter> &lookParameters()
{
    // Built on the first call and never changed after. LookWindow keeps references to the entries
    // in its lambdas and compares their addresses with m_held, so the list must not be copied per
    // call or rebuilt.
    static const QList<LookParameter> parameters = allParameters();
    return parameters;
}

// Dashes and dots both become underscores, so two keys that differ in nothing else would get the
// same object name.
QString lookParameterObjectName(const QString &key)
{
    QString name = QStringLiteral("Look_") + key;
    return name.replace(u'-', u'_').replace(u'.', u'_');
}
