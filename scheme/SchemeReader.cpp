/*
 * Reads a scheme's text into a SchemeContent and lays that content over an existing menu
 * description. The device is read in pieces; each is decoded and fed to a splitter, which calls
 * the builder back with fields and line ends, and the builder sorts them by position into first
 * line, switches and buttons. Text that does not decode in the locale's encoding starts the whole
 * pass again with a fresh builder. A refusal travels back as a result without content, whose
 * reason readSchemeFile() wraps in a sentence naming the file.
 */
#include "scheme/SchemeFile.h"

#include "files/ReadableFile.h"
#include "scheme/SchemeFields.h"
#include "scheme/SchemeText.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace {
SchemeReadResult refused(const QString &reason)
{
    return {std::nullopt, reason};
}

// An absent field means Off, but a field that is there and is not 0, 1 or 2 means Keep, so an odd
// value leaves the menu's own setting alone. For example " 2 " is trimmed and gives On, while "",
// "yes" and "3" give Keep.
SwitchLoad switchFrom(const std::optional<QString> &field)
{
    if (!field)
        return SwitchLoad::Off;
    bool converts = false;
    const int state = field->trimmed().toInt(&converts);
    if (!converts)
        return SwitchLoad::Keep;
    if (state == 0)
        return SwitchLoad::Off;
    return state == 1 || state == 2 ? SwitchLoad::On : SwitchLoad::Keep;
}

void apply(SwitchLoad load, bool &target)
{
    if (load != SwitchLoad::Keep)
        target = load == SwitchLoad::On;
}

const QString NoText = QStringLiteral("it holds no text");
const QString BadFirstLine =
    QStringLiteral("its first line is not a background image and a colour joined by a comma");

constexpr qsizetype SwitchCount = 4;
constexpr qsizetype FieldsPerButton = 9;
// Past line 1: the switches, then each button's name and its eight values.
constexpr qsizetype KeptFieldCount = SwitchCount + ButtonTable::SlotCount * FieldsPerButton;

// Builds the content from the fields as they arrive. Past line 1 the fields follow each other
// whatever lines they stand on; blank lines count only when a line with text follows them.
class SchemeBuilder : public SchemeFieldSplitter::Sink
{
public:
    explicit SchemeBuilder(qsizetype keptTextLimit) : m_splitter(*this, keptTextLimit) {}

    SchemeFieldSplitter &splitter() { return m_splitter; }
    const std::optional<QString> &refusal() const { return m_refusal; }

    void field(QString text) override
    {
        if (m_refusal)
            return;
        // Blank lines wait in m_blankLines until text arrives, so those at the end of a scheme
        // never become fields. If the first line is still to come, they stand above it and the
        // scheme is refused.
        if (m_blankLines > 0) {
            if (!m_firstLineDone)
                return refuse(BadFirstLine);
            addFields(QString(), std::exchange(m_blankLines, 0), m_firstBlankLine);
        }
        if (m_firstLineDone)
            return addFields(text, 1, m_splitter.line());
        m_firstLine << text;
        // A third field refuses at once; a field too few shows only at the line's end, in
        // lineEnd().
        if (m_firstLine.size() > 2)
            refuse(BadFirstLine);
    }

    void lineEnd(bool blank) override
    {
        if (m_refusal)
            return;
        if (blank) {
            if (m_blankLines++ == 0)
                m_firstBlankLine = m_splitter.line();
            return;
        }
        if (m_firstLineDone)
            return;
        if (m_firstLine.size() != 2)
            return refuse(BadFirstLine);
        m_firstLineDone = true;
    }

    SchemeReadResult result()
    {
        if (!m_firstLineDone)
            return refused(NoText);
        m_scheme.backgroundImage = m_firstLine[0];
        m_scheme.colour = m_firstLine[1];
        SwitchLoad *loads[] = {&m_scheme.noOnClick, &m_scheme.noHighlight, &m_scheme.noStatusBar,
                               &m_scheme.vertical};
        for (qsizetype k = 0; k < SwitchCount; ++k)
            *loads[k] = switchFrom(m_switches[k]);
        const qsizetype buttons =
            (std::max(m_fields - SwitchCount, qsizetype(0)) + FieldsPerButton - 1) / FieldsPerButton;
        m_scheme.buttonsLeftOut = int(std::max(buttons - ButtonTable::SlotCount, qsizetype(0)));
        return {m_scheme, QString()};
    }

private:
    void refuse(const QString &reason)
    {
        m_refusal = reason;
        m_splitter.setKeeping(false);
    }

    // Fields on count lines from line on, one each; a blank line between lines with text is one
    // empty field, so count can be any size.
    void addFields(const QString &text, qsizetype count, qsizetype line)
    {
        // The loop places fields only while there is room, however many blank lines count stands
        // for; the rest is merely added to m_fields below.
        for (; count > 0 && m_fields < KeptFieldCount; --count)
            place(m_fields++, text, int(line++));
        // This holds once at most: it needs m_fields exactly at the limit, and adding the rest
        // moves it past. By then line has advanced to the first field that found no room.
        if (count > 0 && m_fields == KeptFieldCount)
            m_scheme.firstLeftOutLine = int(line);
        m_fields += count;
        if (m_fields >= KeptFieldCount)
            m_splitter.setKeeping(false);
    }

    void place(qsizetype index, const QString &text, int line)
    {
        if (index < SwitchCount) {
            m_switches[index] = text;
            return;
        }
        // Fields repeat in groups of nine: index 4 gives 0 and opens a button, 5 to 12 fill
        // values[0] to values[7], and 13 opens the next. Indices arrive in order without gaps, so
        // last() is the button the value belongs to.
        const qsizetype field = (index - SwitchCount) % FieldsPerButton;
        if (field == 0) {
            m_scheme.buttons << SchemeButton{text, {}, line, {}};
            return;
        }
        SchemeButton &button = m_scheme.buttons.last();
        button.values[std::size_t(field - 1)] = text;
        button.lines[std::size_t(field - 1)] = line;
    }

    SchemeFieldSplitter m_splitter;
    SchemeContent m_scheme;
    QStringList m_firstLine;
    bool m_firstLineDone = false;
    qsizetype m_blankLines = 0;
    qsizetype m_firstBlankLine = 0;
    std::array<std::optional<QString>, SwitchCount> m_switches;
    qsizetype m_fields = 0; // past line 1, kept or only counted
    std::optional<QString> m_refusal;
};

QString tooLargeReason(qsizetype keptTextLimit)
{
    constexpr qsizetype MiB = 1024 * 1024;
    const QString amount = keptTextLimit % MiB == 0 ? QStringLiteral("%1 MiB").arg(keptTextLimit / MiB)
                                                    : QStringLiteral("%1 characters").arg(keptTextLimit);
    return QStringLiteral("a menu holds at most %1 of text").arg(amount);
}

enum class Encoding { Locale, Windows1252 };

// One pass over the device in pieces; std::nullopt when the text is not in the locale's
// encoding after all.
std::optional<SchemeReadResult> parseAs(QIODevice &device, Encoding encoding, qsizetype keptTextLimit)
{
    constexpr qint64 PieceSize = 64 * 1024;
    SchemeBuilder builder(keptTextLimit);
    // One decoder serves the whole pass, because it carries a character split between two pieces
    // over to the next. Windows-1252 has one byte for each character and needs no such state.
    QStringDecoder decode(QStringConverter::System);
    while (!device.atEnd()) {
        const QByteArray piece = device.read(PieceSize);
        if (piece.isEmpty())
            return SchemeReadResult{std::nullopt, device.errorString(), SchemeRefusal::Unreadable};
        if (piece.contains('\0'))
            return refused(QStringLiteral("it holds NUL bytes"));
        const QString text = encoding == Encoding::Locale ? decode(piece) : fromWindows1252(piece);
        // In the Windows-1252 pass the decoder is never fed and so reports no error, which is why
        // parseFrom() can dereference that second result.
        if (decode.hasError())
            return std::nullopt;
        builder.splitter().feed(text);
        if (builder.splitter().overLimit())
            return SchemeReadResult{std::nullopt, tooLargeReason(keptTextLimit), SchemeRefusal::TooLarge};
        if (builder.refusal())
            return refused(*builder.refusal());
    }
    builder.splitter().finish();
    if (builder.refusal())
        return refused(*builder.refusal());
    return builder.result();
}

// A file that does not decode cleanly was written on an older system, in Windows-1252.
SchemeReadResult parseFrom(QIODevice &device, qsizetype keptTextLimit)
{
    if (std::optional<SchemeReadResult> result = parseAs(device, Encoding::Locale, keptTextLimit))
        return *result;
    // The first pass has already consumed part of the device, so the second must begin again at
    // its start.
    if (!device.seek(0))
        return SchemeReadResult{std::nullopt, device.errorString(), SchemeRefusal::Unreadable};
    return *parseAs(device, Encoding::Windows1252, keptTextLimit);
}
} // namespace

SchemeReadResult parseScheme(const QByteArray &bytes, qsizetype keptTextLimit)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return parseFrom(buffer, keptTextLimit);
}

SchemeReadResult readSchemeFile(const QString &path)
{
    QFile file(path);
    if (const std::optional<QString> reason = openRegularFile(file))
        return refused(QStringLiteral("Could not read %1: %2.").arg(path, *reason));

    SchemeReadResult result = parseFrom(file, SchemeTextLimit);
    if (result.content)
        return result;
    const QString sentence =
        result.refusal == SchemeRefusal::Unreadable ? QStringLiteral("Could not read %1: %2.")
        : result.refusal == SchemeRefusal::TooLarge ? QStringLiteral("%1 is too large to load: %2.")
                                                    : QStringLiteral("%1 is not a ZELKOR scheme: %2.");
    result.error = sentence.arg(path, result.error);
    return result;
}

QString buttonsLeftOutMessage(const QString &path, int leftOut)
{
    return QStringLiteral(
               "%1 holds more buttons than a menu can have: the first %2 were loaded, %3 left out.")
        .arg(path)
        .arg(ButtonTable::SlotCount)
        .arg(leftOut);
}

MenuDescription descriptionFromScheme(const SchemeContent &scheme, MenuDescription base)
{
    base.backgroundImage = scheme.backgroundImage;
    base.colour = scheme.colour;
    apply(scheme.noOnClick, base.noOnClick);
    apply(scheme.noHighlight, base.noHighlight);
    apply(scheme.noStatusBar, base.noStatusBar);
    apply(scheme.vertical, base.vertical);
    base.names.clear();
    // The builder keeps at most SlotCount buttons, so k stays within the table's slots for content
    // it made. Slots past the last scheme button keep the entries of base.
    for (int k = 0; k < scheme.buttons.size(); ++k) {
        base.names << scheme.buttons[k].name;
        base.table.setEntry(k, schemeEntry(scheme.buttons[k], base.table.entry(k)));
    }
    return base;
}

ButtonEntry schemeEntry(const SchemeButton &button, ButtonEntry entry)
{
    // A scheme's buttons are one list.
    entry.sub = false;
    // The field's number serves as the index into values, which the builder fills in file order,
    // so the enumerators must be numbered in that order. Values that a cut-short button never got
    // stay as entry had them.
    for (ButtonField field : AllButtonFields) {
        if (const std::optional<QString> &value = button.values[std::size_t(field)])
            entry[field] = *value;
    }
    return entry;
}
