/*
 * Converts looks to and from TOML by means of rule lists that serve both directions. Each Rule
 * ties a key to a field through a codec, which checks and reads a node or writes a value.
 * lookFromTable walks the table, lets the matching rule change a copy of the base look, and
 * collects problems without stopping. lookTable runs the same rules the other way and keeps just
 * the differences from a base, which lookTableText then prints in rule order. A new key therefore
 * needs a field and one entry in a rule list to be read, written and ordered.
 */
#include "look/LookToml.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <sstream>
#include <type_traits>

namespace {
// Lets rule() tell the optional fields of StateChanges from the plain fields of Look at compile
// time.
template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};

// The codecs share one contract: read returns a value, or sets *error and returns nothing; write
// gives a node that read accepts for a value within the rules. The message has no key name, since
// the caller reports the key beside it.
struct IntCodec {
    int min;
    int max;
    std::optional<int> read(const toml::node &node, QString *error) const
    {
        // The range is checked on TOML's 64-bit value before it is narrowed to int, so a huge
        // number is refused instead of wrapping. A float such as 6.0 is refused too.
        if (const auto *value = node.as_integer(); value && value->get() >= min && value->get() <= max)
            return int(value->get());
        *error = QStringLiteral("must be a whole number from %1 to %2").arg(min).arg(max);
        return std::nullopt;
    }
    toml::value<int64_t> write(int value) const { return toml::value<int64_t>(value); }
};

struct NumberCodec {
    double min;
    double max;
    std::optional<double> read(const toml::node &node, QString *error) const
    {
        // value_exact<double> does not accept an integer, so that case is converted by hand; this
        // lets a user write gloss = 1 as well as gloss = 1.0.
        const std::optional<double> value = node.is_integer() ? std::optional<double>(double(*node.value<int64_t>()))
                                                              : node.value_exact<double>();
        // A NaN fails both comparisons and so ends in the error.
        if (value && *value >= min && *value <= max)
            return value;
        *error = QStringLiteral("must be a number from %1 to %2").arg(min).arg(max);
        return std::nullopt;
    }
    toml::value<double> write(double value) const { return toml::value<double>(value); }
};

struct BoolCodec {
    std::optional<bool> read(const toml::node &node, QString *error) const
    {
        if (const auto value = node.value_exact<bool>())
            return value;
        *error = QStringLiteral("must be true or false");
        return std::nullopt;
    }
    toml::value<bool> write(bool value) const { return toml::value<bool>(value); }
};

// Maps names to enum values and back through one list, searched in order. Names must match
// exactly, letter case included, and the error lists them in the same order.
template <typename E> struct ChoiceCodec {
    QList<std::pair<QString, E>> choices;
    std::optional<E> read(const toml::node &node, QString *error) const
    {
        // A node that is not a text takes the same path as an unlisted name, so both get the
        // message that lists the choices.
        const QString text = QString::fromStdString(node.value_exact<std::string>().value_or(std::string()));
        QStringList names;
        for (const auto &[name, choice] : choices) {
            if (name == text)
                return choice;
            names << name;
        }
        *error = QStringLiteral("must be one of: %1").arg(names.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    toml::value<std::string> write(E value) const
    {
        // An enum value missing from the list would be written as an empty text, so a new
        // enumerator needs its entry in the rule too.
        for (const auto &[name, choice] : choices)
            if (choice == value)
                return toml::value<std::string>(name.toStdString());
        return toml::value<std::string>(std::string());
    }
};

// Takes TOML strings without converting other kinds: 14 is not read as "14".
std::optional<QString> textOf(const toml::node &node)
{
    if (const auto value = node.value_exact<std::string>())
        return QString::fromStdString(*value);
    return std::nullopt;
}

struct TextCodec {
    std::optional<QString> read(const toml::node &node, QString *error) const
    {
        if (auto text = textOf(node))
            return text;
        *error = QStringLiteral("must be a text in quotes");
        return std::nullopt;
    }
    toml::value<std::string> write(const QString &value) const { return toml::value<std::string>(value.toStdString()); }
};

// One text, or a list of one to max texts.
std::optional<QStringList> textList(const toml::node &node, qsizetype max)
{
    if (auto text = textOf(node))
        return QStringList{*text};
    const toml::array *array = node.as_array();
    // An empty list is refused rather than read as no texts, so the callers get at least one
    // element from a successful read.
    if (!array || array->empty() || qsizetype(array->size()) > max)
        return std::nullopt;
    QStringList texts;
    for (const toml::node &element : *array) {
        // One element of another kind refuses the whole list, so a partly read list does not reach
        // a look.
        const auto text = textOf(element);
        if (!text)
            return std::nullopt;
        texts << *text;
    }
    return texts;
}

toml::array arrayOf(const QStringList &texts)
{
    toml::array array;
    for (const QString &text : texts)
        array.push_back(text.toStdString());
    return array;
}

struct FontsCodec {
    std::optional<QStringList> read(const toml::node &node, QString *error) const
    {
        // A single family in quotes is read as a list of one; write puts out an array even then.
        if (auto fonts = textList(node, 16))
            return fonts;
        *error = QStringLiteral("must be a font family, or a list of them in the order they are tried");
        return std::nullopt;
    }
    toml::array write(const QStringList &fonts) const { return arrayOf(fonts); }
};

struct ColourCodec {
    std::optional<LookColour> read(const toml::node &node, QString *error) const
    {
        if (const auto text = textOf(node))
            if (const auto colour = parseLookColour(*text))
                return colour;
        *error = QStringLiteral("must be a colour, \"#RRGGBB\" or \"#RRGGBBAA\"");
        return std::nullopt;
    }
    toml::value<std::string> write(LookColour colour) const
    {
        return toml::value<std::string>(lookColourText(colour).toStdString());
    }
};

// Accepts one to three colours whatever the fill kind is, because a codec sees one node and not
// the rest of the look.
struct ColoursCodec {
    std::optional<QList<LookColour>> read(const toml::node &node, QString *error) const
    {
        QList<LookColour> colours;
        // Stops at the first text that is no colour, which leaves fewer colours than texts for the
        // check below.
        for (const QString &text : textList(node, 3).value_or(QStringList())) {
            const auto colour = parseLookColour(text);
            if (!colour)
                break;
            colours << *colour;
        }
        // The counts must agree: "#FFFFFF", "red" yields one colour from two texts and is refused.
        // The emptiness test has to come first, since a failed textList has no size to ask for.
        if (!colours.isEmpty() && colours.size() == textList(node, 3)->size())
            return colours;
        *error = QStringLiteral("must be a colour or a list of two or three, \"#RRGGBB\" or \"#RRGGBBAA\"");
        return std::nullopt;
    }
    toml::array write(const QList<LookColour> &colours) const
    {
        QStringList texts;
        for (LookColour colour : colours)
            texts << lookColourText(colour);
        return arrayOf(texts);
    }
};

// One key of a record R. The std::function members hide the field's type and codec, so rules for
// ints, colours and enums fit in one list. read returns an empty text on success and a message
// otherwise; write takes the record, then the base it is compared with.
template <typename R> struct Rule {
    QString name;
    std::function<QString(R &, const toml::node &)> read;
    std::function<void(const R &, const R &, toml::table &)> write;
};

// Builds both directions from one field pointer and one codec. The lambdas hold copies of these,
// so the rule can outlive this call.
template <typename R, typename T, typename Codec> Rule<R> rule(const char *name, T R::*field, Codec codec)
{
    const QString key = QString::fromLatin1(name);
    return {key,
            [field, codec](R &record, const toml::node &node) {
                QString error;
                // A refused value leaves the field as it was, so the base look's value stays in
                // force.
                if (auto value = codec.read(node, &error))
                    record.*field = *value;
                return error;
            },
            [key, field, codec](const R &record, const R &base, toml::table &table) {
                // Values equal to the base are left out, which keeps a written table down to what
                // a button or menu really changes.
                if (record.*field == base.*field)
                    return;
                if constexpr (IsOptional<T>::value) {
                    // An optional without a value writes no key; the codec is handed the value
                    // inside, not the optional.
                    if ((record.*field).has_value())
                        table.insert_or_assign(key.toStdString(), codec.write(*(record.*field)));
                } else {
                    table.insert_or_assign(key.toStdString(), codec.write(record.*field));
                }
            }};
}

// The keys of a look with their permitted ranges. The order matters beyond reading: lookTableText
// prints keys in this order. The state tables are not listed here, as they hold records of their
// own.
const QList<Rule<Look>> &lookRules()
{
    static const QList<Rule<Look>> rules = {
        rule("shape", &Look::shape,
             ChoiceCodec<LookShape>{{{"rectangle", LookShape::Rectangle},
                                     {"rounded", LookShape::Rounded},
                                     {"pill", LookShape::Pill},
                                     {"tab", LookShape::Tab}}}),
        rule("radius", &Look::radius, IntCodec{0, 500}),
        rule("tab-edge", &Look::tabEdge,
             ChoiceCodec<TabEdge>{
                 {{"top", TabEdge::Top}, {"bottom", TabEdge::Bottom}, {"left", TabEdge::Left}, {"right", TabEdge::Right}}}),
        rule("width", &Look::width, IntCodec{0, 4000}),
        rule("height", &Look::height, IntCodec{0, 4000}),
        rule("padding", &Look::padding, IntCodec{0, 500}),
        rule("padding-y", &Look::paddingY, IntCodec{0, 500}),
        rule("min-width", &Look::minWidth, IntCodec{0, 4000}),
        rule("same-width", &Look::sameWidth, BoolCodec{}),
        rule("font", &Look::fontFamilies, FontsCodec{}),
        rule("font-size", &Look::fontSize, IntCodec{4, 400}),
        rule("font-weight", &Look::fontWeight, IntCodec{100, 900}),
        rule("italic", &Look::italic, BoolCodec{}),
        rule("letter-spacing", &Look::letterSpacing, NumberCodec{-20, 100}),
        rule("align", &Look::alignment,
             ChoiceCodec<TextAlignment>{
                 {{"left", TextAlignment::Left}, {"centre", TextAlignment::Centre}, {"right", TextAlignment::Right}}}),
        rule("text-colour", &Look::textColour, ColourCodec{}),
        rule("fill", &Look::fill,
             ChoiceCodec<FillKind>{
                 {{"solid", FillKind::Solid}, {"split", FillKind::Split}, {"gradient", FillKind::Gradient}}}),
        rule("fill-colours", &Look::fillColours, ColoursCodec{}),
        rule("gradient-angle", &Look::gradientAngle, NumberCodec{-360, 360}),
        rule("border-width", &Look::borderWidth, IntCodec{0, 100}),
        rule("border-colour", &Look::borderColour, ColourCodec{}),
        rule("shadow-x", &Look::shadowX, IntCodec{-50, 50}),
        rule("shadow-y", &Look::shadowY, IntCodec{-50, 50}),
        rule("shadow-blur", &Look::shadowBlur, IntCodec{0, 50}),
        rule("shadow-colour", &Look::shadowColour, ColourCodec{}),
        rule("gloss", &Look::gloss, NumberCodec{0, 1}),
        rule("text-shadow-x", &Look::textShadowX, IntCodec{-50, 50}),
        rule("text-shadow-y", &Look::textShadowY, IntCodec{-50, 50}),
        rule("text-shadow-colour", &Look::textShadowColour, ColourCodec{}),
        rule("icon", &Look::icon, TextCodec{}),
        rule("icon-size", &Look::iconSize, IntCodec{1, 1000}),
        rule("icon-gap", &Look::iconGap, IntCodec{0, 500}),
        rule("icon-side", &Look::iconSide,
             ChoiceCodec<IconSide>{
                 {{"left", IconSide::Left}, {"right", IconSide::Right}, {"top", IconSide::Top}, {"bottom", IconSide::Bottom}}}),
        rule("icon-tint", &Look::iconTinted, BoolCodec{}),
        rule("accent", &Look::accent, ColourCodec{}),
    };
    return rules;
}

// The keys that may stand in a state's table. They share names and codecs with the look's own keys
// where both exist, but their fields are optional, so a key that is absent stays distinct from one
// set to the normal value.
const QList<Rule<StateChanges>> &stateRules()
{
    static const QList<Rule<StateChanges>> rules = {
        rule("fill-colours", &StateChanges::fillColours, ColoursCodec{}),
        rule("text-colour", &StateChanges::textColour, ColourCodec{}),
        rule("border-colour", &StateChanges::borderColour, ColourCodec{}),
        rule("shadow-colour", &StateChanges::shadowColour, ColourCodec{}),
        rule("offset", &StateChanges::offset, IntCodec{-50, 50}),
    };
    return rules;
}

// Pairs each state's table name with its field in Look, so reading and writing can loop over the
// states. The order here is also the order in which the tables are printed. Normal has no entry
// because the look itself describes it.
const QList<std::pair<QString, StateChanges Look::*>> &stateTables()
{
    static const QList<std::pair<QString, StateChanges Look::*>> tables = {
        {QStringLiteral("over"), &Look::over},
        {QStringLiteral("click"), &Look::click},
        {QStringLiteral("highlight"), &Look::highlight},
    };
    return tables;
}

// Records a problem at the place where the node stands in the source text. A null list means that
// the caller does not want problems, and reading goes on just the same.
void addProblem(QList<LookProblem> *problems, const QString &key, const QString &message, const toml::node &node,
                bool unknown = false)
{
    if (problems)
        problems->append({key, message, int(node.source().begin.line), int(node.source().begin.column), unknown});
}

// Goes through the table's keys rather than the rules, so that keys no rule knows are noticed.
// Those go to other, which returns true if it has dealt with the key; otherwise they are reported
// as unknown. The prefix, such as "over.", makes a nested key's full name in the report.
template <typename R>
void readKeys(R &record, const toml::table &table, const QList<Rule<R>> &rules, const QString &prefix,
              QList<LookProblem> *problems, const std::function<bool(const QString &, const toml::node &)> &other)
{
    for (const auto &[tomlKey, node] : table) {
        const QString key = QString::fromUtf8(tomlKey.str().data(), qsizetype(tomlKey.str().size()));
        const auto found = std::find_if(rules.begin(), rules.end(), [&](const Rule<R> &r) { return r.name == key; });
        if (found != rules.end()) {
            // A bad value is reported and the loop goes on, so one pass finds the problems of all
            // keys.
            if (const QString error = found->read(record, node); !error.isEmpty())
                addProblem(problems, prefix + key, error, node);
        } else if (!other(key, node)) {
            addProblem(problems, prefix + key, QStringLiteral("is no key of a look; kept as it is"), node, true);
        }
    }
}

QString quotedText(const std::string &text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : QString::fromStdString(text)) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\' + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + u'"';
}

// Writes a node's value on one line and calls itself for the elements of arrays and inline tables.
// Texts and floats are formatted here; the remaining kinds are left to toml++.
QString valueText(const toml::node &node)
{
    if (const auto text = node.value_exact<std::string>())
        return quotedText(*text);
    if (const auto *array = node.as_array()) {
        QStringList elements;
        for (const toml::node &element : *array)
            elements << valueText(element);
        return u'[' + elements.join(QStringLiteral(", ")) + u']';
    }
    if (const auto number = node.value_exact<double>()) {
        // Twelve significant digits hide binary rounding noise, so 0.1 is printed as 0.1.
        QString text = QString::number(*number, 'g', 12);
        // A whole float needs a decimal point to be read back as a float: 180 becomes 180.0. Texts
        // with an exponent, and inf and nan, are floats in TOML already and take no ending.
        if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n') && !text.contains(u'i'))
            text += QStringLiteral(".0");
        return text;
    }
    if (const auto *inline_table = node.as_table()) {
        QStringList entries;
        for (const auto &[key, value] : *inline_table)
            entries << QString::fromStdString(std::string(key.str())) + QStringLiteral(" = ") + valueText(value);
        return QStringLiteral("{ ") + entries.join(QStringLiteral(", ")) + QStringLiteral(" }");
    }
    std::ostringstream out;
    // visit hands over the node as its concrete type, so that type's own stream output is used,
    // for example for integers and booleans.
    node.visit([&out](const auto &value) { out << value; });
    return QString::fromStdString(out.str());
}

// Leaves a key bare if it consists of ASCII letters, digits, hyphens and underscores, as TOML
// allows; others are quoted. So tab-edge stays as it is, while a key with a space or an accented
// letter gets quotes.
QString keyText(const QString &key)
{
    for (const QChar c : key)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_')
            return quotedText(key.toStdString());
    return key.isEmpty() ? QStringLiteral("\"\"") : key;
}

// Keys in the order the list names them, then the others as the table holds them; subtables last.
QString tableText(const toml::table &table, const QString &header, const QStringList &order)
{
    QString text = u'[' + header + QStringLiteral("]\n");
    QStringList subtables;
    // Subtables are put aside until the plain keys are written, because in TOML a key that follows
    // a [look.over] line would belong to that table.
    const auto line = [&](const QString &key, const toml::node &node) {
        if (node.is_table())
            subtables << key;
        else
            text += keyText(key) + QStringLiteral(" = ") + valueText(node) + u'\n';
    };
    for (const QString &key : order)
        if (const toml::node *node = table.get(key.toStdString()))
            line(key, *node);
    for (const auto &[tomlKey, node] : table) {
        const QString key = QString::fromStdString(std::string(tomlKey.str()));
        // Keys missing from the order are written too, so a user's unknown keys survive being read
        // and written again.
        if (!order.contains(key))
            line(key, node);
    }
    QStringList states;
    for (const auto &[name, field] : stateTables())
        states << name;
    // States sort by their place in stateTables and the rest share the place after them: click
    // gets 1, an unknown table 3. The stable sort keeps the unknown ones in their earlier order.
    std::stable_sort(subtables.begin(), subtables.end(), [&](const QString &a, const QString &b) {
        const qsizetype ia = states.contains(a) ? states.indexOf(a) : states.size();
        const qsizetype ib = states.contains(b) ? states.indexOf(b) : states.size();
        return ia < ib;
    });
    QStringList stateOrder;
    for (const auto &r : stateRules())
        stateOrder << r.name;
    // Each subtable is printed by the same function under a longer header, such as look.over.
    // State tables get the order of their rules, and others keep the table's own order.
    for (const QString &key : subtables)
        text += u'\n' + tableText(*table.get_as<toml::table>(key.toStdString()), header + u'.' + keyText(key),
                                  states.contains(key) ? stateOrder : QStringList());
    return text;
}
} // namespace

// Starts from a copy of the base and changes the fields whose keys are present and valid, so a
// table may hold a few keys or none. Problems are added to the caller's list without clearing it.
Look lookFromTable(const toml::table &table, const Look &base, QList<LookProblem> *problems)
{
    Look look = base;
    // Marks where this table's problems begin. Just these are sorted below, since the earlier ones
    // may come from another table and should stay in front.
    const qsizetype known = problems ? problems->size() : 0;
    readKeys<Look>(look, table, lookRules(), QString(), problems, [&](const QString &key, const toml::node &node) {
        for (const auto &[name, field] : stateTables()) {
            if (name != key)
                continue;
            // Reads into the state's existing changes, so a button that names over.offset keeps
            // the menu's other changes for that state. Unknown keys in here are reported with the
            // state's prefix, such as over.size.
            if (const toml::table *state = node.as_table())
                readKeys<StateChanges>(look.*field, *state, stateRules(), key + u'.', problems,
                                       [](const QString &, const toml::node &) { return false; });
            else
                addProblem(problems, key, QStringLiteral("must be a table of the state's changes"), node);
            // The name is known even if its value is no table, so it must not be reported a second
            // time as an unknown key.
            return true;
        }
        return false;
    });
    // The table holds its keys sorted; the reader wants them in the order of the text.
    if (problems)
        std::stable_sort(problems->begin() + known, problems->end(), [](const LookProblem &a, const LookProblem &b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
    return look;
}

// Applies two layers over the defaults: the menu's look, then the button's overrides, which win
// key by key. Either may be null and is then skipped. Problems of the menu's table come before
// those of the button's.
Look buttonLook(const toml::table *menuLook, const toml::table *buttonOverrides, QList<LookProblem> *problems)
{
    Look look;
    if (menuLook)
        look = lookFromTable(*menuLook, look, problems);
    if (buttonOverrides)
        look = lookFromTable(*buttonOverrides, look, problems);
    return look;
}

// The counterpart of lookFromTable: reading the result over the same base restores the fields it
// names. With a default base and a radius of 8, the table holds radius = 8 and nothing else.
toml::table lookTable(const Look &look, const Look &base)
{
    toml::table table;
    for (const Rule<Look> &r : lookRules())
        r.write(look, base, table);
    for (const auto &[name, field] : stateTables()) {
        toml::table state;
        for (const Rule<StateChanges> &r : stateRules())
            r.write(look.*field, base.*field, state);
        // A state without differences gets no table, which avoids printing an empty [look.over]
        // header.
        if (!state.empty())
            table.insert_or_assign(name.toStdString(), std::move(state));
    }
    return table;
}

// Takes the key order from the rules, because a toml::table holds its keys sorted by name and
// would scatter related ones such as width and height.
QString lookTableText(const toml::table &table, const QString &header)
{
    QStringList order;
    for (const Rule<Look> &r : lookRules())
        order << r.name;
    return tableText(table, header, order);
}
