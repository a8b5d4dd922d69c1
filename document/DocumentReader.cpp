/*
 * Turns the TOML text of a menu document into a DocumentRead, holding either the menu with the
 * lines its parts came from or one error. The text first passes MarkCount, which estimates the
 * tree from raw characters, and is then parsed by toml++. DocumentBuilder walks the tree, moves
 * known values into the menu and keeps unknown keys as TOML text with a warning. A known key of
 * the wrong kind throws a Refusal, which parseText turns into the error, so no half-built menu
 * gets out. Both entry points, for bytes and for files, end in parseText.
 */
#include "document/MenuDocument.h"

#include "document/DocumentKeys.h"
#include "files/ReadableFile.h"
#include "look/LookToml.h"
#include "model/LanguageTag.h"

#include <QFile>

#include <toml++/toml.h>

#include <algorithm>
#include <sstream>
#include <string_view>

namespace {
// The marks that make nodes of the parsed tree, and the dots that nest tables, of a document's
// text as it grows, counted before toml++ parses it.
class MarkCount
{
public:
    // Counts what text holds past what was counted before: text is the whole text so far.
    void countTo(std::string_view text)
    {
        // The text may only grow between calls: substr throws when m_counted lies past the end of
        // a shorter one.
        const std::string_view piece = text.substr(m_counted);
        qsizetype dots = 0;
        for (const char c : piece) {
            m_marks += c == '=' || c == '[' || c == '{' || c == ',';
            dots += c == '.';
        }
        // A dot counts as a mark too, because a dotted key makes a table for each part before the
        // last: "a.b.c = 1" has one "=" and two dots, three marks for two tables and a value.
        // Characters inside quotes and comments count as well, as nothing is parsed yet.
        m_marks += dots;
        m_dots += dots;
        // No line holds more dots than the whole text, so lines are looked at only past the limit,
        // from the start.
        if (m_dots > DocumentDepthLimit && !m_tooDeep)
            m_tooDeep = lineTooDeep(text.substr(m_linesCounted));
        m_counted = text.size();
    }

    bool overLimit() const { return m_marks > DocumentMarkLimit; }
    bool tooDeep() const { return m_tooDeep; }

private:
    // Takes the text not yet looked at and tells whether one of its lines passes the depth limit.
    // An early return leaves the rest unread, which does no harm: m_tooDeep then stays set and
    // countTo does not call this again.
    bool lineTooDeep(std::string_view text)
    {
        m_linesCounted += text.size();
        for (const char c : text) {
            // The count lives in a member, so a line cut in two by the end of a piece goes on
            // counting in the next one.
            m_lineDots = c == '\n' ? 0 : m_lineDots + (c == '.');
            if (m_lineDots > DocumentDepthLimit)
                return true;
        }
        return false;
    }

    std::size_t m_counted = 0;
    std::size_t m_linesCounted = 0;
    qsizetype m_marks = 0;
    qsizetype m_dots = 0;
    qsizetype m_lineDots = 0; // of the line the lines counted end in
    bool m_tooDeep = false;
};

// Thrown at the first value that cannot be taken. It carries no path, since parseText knows it and
// adds it to the message.
struct Refusal {
    int line;
    int column;
    QString message;
};

int lineOf(const toml::node &node)
{
    return int(node.source().begin.line);
}

[[noreturn]] void refuse(const toml::node &node, const QString &message)
{
    // Being [[noreturn]], this lets the functions below end in a refusal without returning a
    // value.
    throw Refusal{lineOf(node), int(node.source().begin.column), message};
}

// The text of a string node, whose own bytes are given back at once: the tree holds each text
// only until the menu does.
QString takeText(toml::node &node, const QString &what)
{
    toml::value<std::string> *text = node.as_string();
    if (!text)
        refuse(node, QStringLiteral("%1 must be a text in quotes").arg(what));
    QString converted = QString::fromStdString(text->get());
    // Swapping with an empty temporary frees the buffer, where clear() could keep its capacity.
    // The node holds an empty text from here on, so a value can be taken only once.
    std::string().swap(text->get());
    return converted;
}

// Nothing is converted: 1 or "true" in quotes is refused just as any other value that is not a
// TOML boolean.
bool takeSwitch(toml::node &node, const QString &what)
{
    if (const toml::value<bool> *on = node.as_boolean())
        return on->get();
    refuse(node, QStringLiteral("%1 must be true or false").arg(what));
}

// A word of a fixed few, as the document names it.
template <typename T, std::size_t N>
T takeWord(toml::node &node, const QString &what, const std::array<std::pair<const char *, T>, N> &words)
{
    // A value that is no text becomes an empty word, which matches none of the names in use, so it
    // ends in the same refusal that lists the choices.
    const QString word = node.is_string() ? takeText(node, what) : QString();
    for (const auto &[name, value] : words) {
        if (word == QLatin1String(name))
            return value;
    }
    QStringList names;
    for (const auto &entry : words)
        names << QLatin1String(entry.first);
    refuse(node, QStringLiteral("%1 must be one of %2").arg(what, names.join(QLatin1String(", "))));
}

// Takes the number of frames as a whole number or as a word, so frames = 3 and frames = "3" mean
// the same.
FrameLayout takeFrames(toml::node &node)
{
    if (const toml::value<int64_t> *count = node.as_integer()) {
        // The cast relies on the order of FrameLayout, with TwoFrames at 1 and FourFrames at 3:
        // frames = 3 gives FrameLayout(2). A number outside 2 to 4 goes on to takeWord, which
        // refuses it with the list of choices.
        if (count->get() >= 2 && count->get() <= 4)
            return FrameLayout(count->get() - 1);
    }
    return takeWord<FrameLayout, 4>(node, QStringLiteral("frames"),
                                    {{{"none", FrameLayout::NoFrames},
                                      {"2", FrameLayout::TwoFrames},
                                      {"3", FrameLayout::ThreeFrames},
                                      {"4", FrameLayout::FourFrames}}});
}

// A size is any text, and a whole number is the text of its digits.
QString takeSize(toml::node &node, const QString &what)
{
    // So width = 120 and width = "120" both give the text "120".
    if (const toml::value<int64_t> *number = node.as_integer())
        return QString::number(number->get());
    // Checked ahead of takeText, whose own message would not mention that a whole number is
    // welcome.
    if (!node.is_string())
        refuse(node, QStringLiteral("%1 must be a whole number or a text in quotes").arg(what));
    return takeText(node, what);
}

// A key this program does not know, as TOML text that puts it back in its place.
KeptKey keptKey(const toml::key &key, const toml::node &value, const char *place)
{
    toml::table alone;
    alone.insert(key, value);
    std::ostringstream text;
    text << toml::toml_formatter{alone};
    // The text is filled in last, because it depends on whether the key has to be nested under its
    // place.
    KeptKey kept{QString::fromStdString(std::string(key.str())), {}, int(key.source().begin.line), false};
    // The formatter opens a table, or a list of tables, with a bracketed header and any other
    // value with its key. A plain "x = 1" needs no place in its text, as it is written among its
    // owner's own keys; a header names its full path and has to be nested.
    kept.table = text.view().starts_with('[');
    if (kept.table && place) {
        toml::table placed;
        // A dotted place nests, so that a sub-button's table reads [button.sub.x].
        const std::string_view where(place);
        // Splits at the first dot only, which is enough for "button.sub", the deepest place passed
        // in.
        const std::size_t dot = where.find('.');
        if (dot == std::string_view::npos) {
            placed.insert(place, std::move(alone));
        } else {
            toml::table inner;
            inner.insert(where.substr(dot + 1), std::move(alone));
            placed.insert(where.substr(0, dot), std::move(inner));
        }
        // Drops the text made without the place before the nested one is written.
        text.str({});
        text << toml::toml_formatter{placed};
    }
    kept.text = QString::fromStdString(text.str()) + QLatin1Char('\n');
    // The name gains its place even for a plain value, so that the warning reads "page.x" rather
    // than "x".
    if (place)
        kept.name = QLatin1String(place) + QLatin1Char('.') + kept.name;
    return kept;
}

// Good for one document: the warnings and lines it gathers in its members are never reset.
class DocumentBuilder
{
public:
    explicit DocumentBuilder(QString path) : m_path(std::move(path)) {}

    DocumentRead build(toml::table &document)
    {
        // Comes before all other keys, so that a document of a newer format is refused for its
        // format and not for some value that this program cannot read.
        takeFormat(document);
        DocumentRead read;
        MenuDescription menu;
        for (auto &&[key, value] : document) {
            if (key == "format")
                continue;
            if (key == "page")
                takePage(value, menu);
            else if (key == "button")
                takeButtons(value, menu, read, false);
            else if (key == "look")
                menu.look = takeLook(value, "look");
            else
                keep(menu.topKept, key, value, nullptr);
        }
        // As the document wrote them: toml++ gives a table's keys in the order of their names.
        for (KeptKeys *kept : {&menu.topKept, &menu.pageKept})
            sortByLine(*kept);
        // Entries are read out, sorted and set back, since sorting the copy alone would leave the
        // table as it was.
        for (int k = 0; k < menu.buttonCount(); ++k) {
            ButtonEntry entry = menu.table.entry(k);
            sortByLine(entry.kept);
            menu.table.setEntry(k, entry);
        }
        // The warnings were gathered in the order of the walk, with those of buttons before those
        // of the page. Pairs compare by line first and by text within a line.
        std::sort(m_unknown.begin(), m_unknown.end());
        for (const auto &[line, report] : std::as_const(m_unknown))
            read.unknownKeys << report;
        read.menu = std::move(menu);
        read.backgroundPictureLine = m_backgroundPictureLine;
        read.pageLine = m_pageLine;
        return read;
    }

private:
    void takeFormat(toml::table &document)
    {
        // A missing format has no node to point at, so the refusal names the start of the
        // document.
        toml::node *format = document.get("format");
        if (!format)
            throw Refusal{1, 1, QStringLiteral("no format = %1: this is not a Zelkor menu document").arg(DocumentFormat)};
        const toml::value<int64_t> *number = format->as_integer();
        // Tested before the general check below, which a newer number would fail too, so that the
        // user learns that a newer program is needed.
        if (number && number->get() > DocumentFormat)
            refuse(*format, QStringLiteral("the document is of format %1, and this Zelkor reads format %2 and "
                                           "older: a newer Zelkor wrote it")
                                .arg(number->get())
                                .arg(DocumentFormat));
        if (!number || number->get() != DocumentFormat)
            refuse(*format, QStringLiteral("format must be %1").arg(DocumentFormat));
    }

    void takePage(toml::node &node, MenuDescription &menu)
    {
        toml::table *page = node.as_table();
        if (!page)
            refuse(node, QStringLiteral("page must be a table: [page]"));
        // Stays at 1 for a document without a page table, as m_backgroundPictureLine does without
        // a picture.
        m_pageLine = lineOf(node);
        for (auto &&[key, value] : *page) {
            const std::string_view name = key.str();
            if (name == "title")
                menu.title = takeText(value, QStringLiteral("title"));
            else if (name == "language")
                menu.language = takeLanguage(value);
            else if (name == "direction")
                menu.direction = takeWord<TextDirection, 3>(value, QStringLiteral("direction"),
                                                            {{{"auto", TextDirection::Auto},
                                                              {"ltr", TextDirection::LeftToRight},
                                                              {"rtl", TextDirection::RightToLeft}}});
            else if (name == "description")
                menu.description = takeText(value, QStringLiteral("description"));
            else if (name == "style")
                menu.style = takeWord<PageStyle, 2>(value, QStringLiteral("style"),
                                                    {{{"classic", PageStyle::Classic}, {"modern", PageStyle::Modern}}});
            else if (name == "frames")
                menu.layout = takeFrames(value);
            else if (name == "placement")
                menu.vertical = takeWord<bool, 2>(value, QStringLiteral("placement"),
                                                  {{{"vertical", true}, {"horizontal", false}}});
            else if (name == "background-colour")
                menu.colour = takeText(value, QStringLiteral("background-colour"));
            else if (name == "background-picture") {
                // The line is kept apart from the value, so that a later message about the picture
                // can point to it.
                m_backgroundPictureLine = lineOf(value);
                menu.backgroundImage = takeText(value, QStringLiteral("background-picture"));
            } else if (name == "no-highlight")
                menu.noHighlight = takeSwitch(value, QStringLiteral("no-highlight"));
            else if (name == "no-click")
                menu.noOnClick = takeSwitch(value, QStringLiteral("no-click"));
            else if (name == "no-status")
                menu.noStatusBar = takeSwitch(value, QStringLiteral("no-status"));
            else
                keep(menu.pageKept, key, value, "page");
        }
    }

    QString takeLanguage(toml::node &node)
    {
        QString tag = takeText(node, QStringLiteral("language"));
        // An empty tag passes unchecked and leaves the language empty.
        if (!tag.isEmpty() && !isLanguageTag(tag))
            refuse(node, QStringLiteral("language must be a BCP 47 language tag such as en, fr-CA or zh-Hant, not %1")
                             .arg(tag));
        return tag;
    }

    // The [[button]] list, or a button's [[button.sub]] list, whose sub-buttons follow it in menu
    // order and count against the same slots.
    void takeButtons(toml::node &node, MenuDescription &menu, DocumentRead &read, bool sub)
    {
        toml::array *buttons = node.as_array();
        // toml++ does not count an empty array as an array of tables, so "button = []" is refused
        // as well.
        if (!buttons || !buttons->is_array_of_tables())
            refuse(node, sub ? QStringLiteral("button.sub must be a list of tables: [[button.sub]]")
                             : QStringLiteral("button must be a list of tables: [[button]]"));
        for (toml::node &each : *buttons) {
            // With every slot taken, the remaining buttons are counted rather than refused, and
            // their keys are not looked at.
            if (menu.buttonCount() == ButtonTable::SlotCount) {
                if (read.buttonsLeftOut == 0)
                    read.firstLeftOutLine = lineOf(each);
                // A button left out takes its sub-buttons with it: one with three of them adds 4.
                // In a sub-button list each entry adds 1.
                const toml::array *subs = sub ? nullptr : (*each.as_table())["sub"].as_array();
                read.buttonsLeftOut += 1 + (subs ? int(subs->size()) : 0);
                continue;
            }
            // The button already holds its slot here, so its sub-buttons land in the slots right
            // after it. The recursion goes one level down at most, because takeButton refuses a
            // "sub" key within a sub-button.
            if (toml::node *subs = takeButton(*each.as_table(), menu, read, sub))
                takeButtons(*subs, menu, read, true);
        }
    }

    // The button's own keys; its [[button.sub]] list, which the caller takes once the button
    // holds its slot.
    toml::node *takeButton(toml::table &button, MenuDescription &menu, DocumentRead &read, bool sub)
    {
        // Read before the name is appended below, so this is the first free slot.
        const int slot = menu.buttonCount();
        const char *place = sub ? "button.sub" : "button";
        ButtonLines lines;
        lines.name = lineOf(button);
        // A value that the document does not give is reported at the line of the button's table. A
        // "name" key found later moves only lines.name.
        lines.values.fill(lines.name);
        QString name;
        ButtonEntry entry;
        entry.sub = sub;
        toml::node *subs = nullptr;
        for (auto &&[key, value] : button) {
            const std::string_view word = key.str();
            if (word == "sub") {
                if (sub)
                    refuse(value, QStringLiteral("a sub-button holds no sub-buttons: a menu is one level deep"));
                // Only remembered here: keys come in the order of their names, so "sub" turns up
                // before "width", when the button is not yet complete.
                subs = &value;
                continue;
            }
            if (word == "name") {
                name = takeText(value, QStringLiteral("name"));
                lines.name = lineOf(value);
                continue;
            }
            if (word == "label" || word == "fingerprint") {
                (word == "label" ? entry.label : entry.fingerprint) =
                    takeText(value, QString::fromLatin1(word.data(), qsizetype(word.size())));
                continue;
            }
            if (word == "look") {
                entry.look = takeLook(value, sub ? "button.sub.look" : "button.look");
                continue;
            }
            const auto known = std::find(ButtonValueKeys.begin(), ButtonValueKeys.end(), word);
            if (known == ButtonValueKeys.end()) {
                keep(entry.kept, key, value, place);
                continue;
            }
            // The position in ButtonValueKeys serves as the ButtonField, so both must keep the
            // same order: "over" is found at 1 and fills values[1].
            const std::size_t field = std::size_t(known - ButtonValueKeys.begin());
            // Made once: a menu reads hundreds of values.
            static const std::array<QString, 8> names = [] {
                std::array<QString, 8> made;
                for (std::size_t k = 0; k < made.size(); ++k)
                    made[k] = QString::fromLatin1(ButtonValueKeys[k].data(), qsizetype(ButtonValueKeys[k].size()));
                return made;
            }();
            const QString &what = names[field];
            // Width and height are the last two keys, at 6 and 7, and may be whole numbers; the
            // six before them must be texts.
            const bool size = field >= std::size_t(ButtonField::Img_Width);
            entry.values[field] = size ? takeSize(value, what) : takeText(value, what);
            lines.values[field] = lineOf(value);
        }
        // The name, the table entry and the lines are added together for every button, an unnamed
        // one included, so the same index finds all three.
        menu.names << name;
        menu.table.setEntry(slot, entry);
        read.lines << lines;
        return subs;
    }

    // A look table, refused at a value of the wrong kind as every known key is; keys no look knows
    // are reported and stay in its text.
    QString takeLook(toml::node &node, const char *place)
    {
        const QString where = QLatin1String(place);
        const toml::table *table = node.as_table();
        if (!table)
            refuse(node, QStringLiteral("%1 must be a table: [%1]").arg(where));
        QList<LookProblem> problems;
        // Called for its problems alone; the look it returns is dropped, because the menu holds
        // the look as text.
        lookFromTable(*table, Look(), &problems);
        for (const LookProblem &problem : std::as_const(problems)) {
            // An unknown key needs no KeptKey of its own, since the text returned below is made
            // from the whole table.
            if (problem.unknown) {
                m_unknown.append({problem.line, QStringLiteral("%1:%2: warning: unknown key %3.%4: kept as it is")
                                                    .arg(m_path)
                                                    .arg(problem.line)
                                                    .arg(where, problem.key)});
                continue;
            }
            // Thrown directly, as a LookProblem brings its own line and column and there is no
            // node to hand to refuse().
            throw Refusal{problem.line, problem.column, QStringLiteral("%1.%2 %3").arg(where, problem.key, problem.message)};
        }
        return lookTableText(*table, where);
    }

    static void sortByLine(KeptKeys &kept)
    {
        // Stable, so that keys sharing a line, as in an inline table, stay in the order of their
        // names.
        std::stable_sort(kept.begin(), kept.end(), [](const KeptKey &a, const KeptKey &b) { return a.line < b.line; });
    }

    // Stores the key for writing back and notes the warning, whose line and name come from the
    // entry just added.
    void keep(KeptKeys &kept, const toml::key &key, const toml::node &value, const char *place)
    {
        kept << keptKey(key, value, place);
        m_unknown.append({kept.last().line, QStringLiteral("%1:%2: warning: unknown key %3: kept as it is")
                                                .arg(m_path)
                                                .arg(kept.last().line)
                                                .arg(kept.last().name)});
    }

    // The path serves only the texts of the warnings; nothing is read from it here.
    QString m_path;
    // Each warning with its line in front, so that build can sort them.
    QList<std::pair<int, QString>> m_unknown;
    int m_backgroundPictureLine = 1;
    int m_pageLine = 1;
};

// Only the error is set, so a refused document brings no menu and no warnings.
DocumentRead refused(const QString &error)
{
    DocumentRead read;
    read.error = error;
    return read;
}

// Gives a message such as "menu.zelkor:12:5: error: title must be a text in quotes".
QString located(const QString &path, int line, int column, const QString &message)
{
    return QStringLiteral("%1:%2:%3: error: %4").arg(path).arg(line).arg(column).arg(message);
}

// A count past a limit refuses the text before it is parsed: toml++ makes a node of every mark, and
// walks nested tables by recursion.
std::optional<QString> pastLimits(const MarkCount &count, const QString &path)
{
    // Depth is reported first when both limits are passed.
    if (count.tooDeep())
        return QStringLiteral("%1 is too deep to load: a line of a menu document holds at most %2 dots.")
            .arg(path)
            .arg(DocumentDepthLimit);
    if (count.overLimit())
        return QStringLiteral("%1 is too large to load: a menu document holds at most %2 keys and values.")
            .arg(path)
            .arg(DocumentMarkLimit);
    return std::nullopt;
}

// The text is parsed where it lies, and given back before the menu takes the tree's texts.
DocumentRead parseText(QByteArray &&text, const QString &path)
{
    toml::table document;
    try {
        // The view points into text, which therefore must stay unchanged until the parse is over.
        document = toml::parse(std::string_view(text.constData(), std::size_t(text.size())), path.toStdString());
    } catch (const toml::parse_error &error) {
        return refused(located(path, int(error.source().begin.line), int(error.source().begin.column),
                               QString::fromUtf8(error.description().data(), qsizetype(error.description().size()))));
    }
    // The tree owns copies of its keys and values, so the buffer can go before the menu is built,
    // and the two are not held in memory together.
    text = QByteArray();
    try {
        // The refusal is caught here, outside build, so the builder and its partly filled menu are
        // already gone when the error is made.
        return DocumentBuilder(path).build(document);
    } catch (const Refusal &refusal) {
        return refused(located(path, refusal.line, refusal.column, refusal.message));
    }
}
} // namespace

// The whole text counts as a single piece. parseText gives its buffer back, so it gets a
// QByteArray of its own and the caller's bytes stay as they are.
DocumentRead parseDocument(const QByteArray &bytes, const QString &path)
{
    MarkCount count;
    count.countTo(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (const std::optional<QString> past = pastLimits(count, path))
        return refused(*past);
    return parseText(QByteArray(bytes), path);
}

// Read in pieces into one buffer of the file's size, each piece counted as it comes, so that a file
// past the limits is refused at the piece that passes them.
DocumentRead readDocumentFile(const QString &path)
{
    QFile file(path);
    if (const std::optional<QString> reason = openRegularFile(file))
        return refused(QStringLiteral("Could not read %1: %2.").arg(path, *reason));
    const qint64 size = file.size();
    if (size > DocumentByteLimit)
        return refused(QStringLiteral("%1 is too large to load: a menu document weighs at most %2 MiB.")
                           .arg(path)
                           .arg(DocumentByteLimit / (1024 * 1024)));
    constexpr qint64 PieceSize = 64 * 1024;
    // Left uninitialized because only the first "done" bytes, those already read, are ever looked
    // at.
    QByteArray text(size, Qt::Uninitialized);
    MarkCount count;
    qint64 done = 0;
    while (done < size) {
        // Asks for no more than what is left of the buffer: a file of 150,000 bytes is read as
        // 65,536, 65,536 and 18,928 when each read is filled.
        const qint64 got = file.read(text.data() + done, std::min(PieceSize, size - done));
        // Zero is the end of a file that has become shorter since its size was taken, and -1 is an
        // error; the check after the loop tells them apart.
        if (got <= 0)
            break;
        done += got;
        // Passes everything read so far, as countTo expects, and not just the new piece.
        count.countTo(std::string_view(text.constData(), std::size_t(done)));
        if (const std::optional<QString> past = pastLimits(count, path))
            return refused(*past);
    }
    if (done < size && file.error() != QFileDevice::NoError)
        return refused(QStringLiteral("Could not read %1: %2.").arg(path, file.errorString()));
    // Cuts off the unread tail of a file that turned out shorter. An empty file skips the loop,
    // parses as an empty document and is refused for its missing format.
    text.truncate(done);
    return parseText(std::move(text), path);
}
