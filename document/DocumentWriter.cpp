#include "document/MenuDocument.h"

#include "document/DocumentKeys.h"
#include "model/Submenus.h"

#include <cstdio>
#include <string>

namespace {
// A TOML basic string: quotes, backslashes and control characters escaped, the rest as it is, in
// UTF-8. Most texts are ASCII, which goes byte by byte; other characters go in runs through Qt's
// converter.
void appendText(std::string &out, QStringView text)
{
    out += '"';
    const char16_t *const end = text.utf16() + text.size();
    for (const char16_t *c = text.utf16(); c != end; ++c) {
        const char16_t code = *c;
        if (code >= 0x80) {
            const char16_t *run = c;
            while (c + 1 != end && c[1] >= 0x80)
                ++c;
            const QByteArray bytes = QStringView(run, c + 1).toUtf8();
            out.append(bytes.constData(), std::size_t(bytes.size()));
        } else if (code == u'"' || code == u'\\') {
            out += '\\';
            out += char(code);
        } else if (code == u'\n') {
            out += "\\n";
        } else if (code == u'\t') {
            out += "\\t";
        } else if (code == u'\r') {
            out += "\\r";
        } else if (code < 0x20 || code == 0x7F) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(code));
            out += escaped;
        } else {
            out += char(code);
        }
    }
    out += '"';
}

// A whole number as its shortest decimal writes it ("0", "-12", never "012" or "+1"), within
// TOML's 64 bits.
bool isWholeNumber(QStringView value)
{
    const QStringView digits = value.startsWith(u'-') ? value.sliced(1) : value;
    if (digits.isEmpty() || (digits.size() > 1 && digits.front() == u'0') || value == u"-0")
        return false;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
    }
    // Eighteen digits always fit; nineteen only up to the limit.
    if (digits.size() < 19)
        return true;
    bool fits = false;
    static_cast<void>(value.toLongLong(&fits));
    return fits && digits.size() == 19;
}

// The document's bytes, made in one buffer with room for a large menu: a std::string, whose
// appends of a byte are inline, unlike a QByteArray's.
class DocumentText
{
public:
    DocumentText() { m_out.reserve(16 * 1024); }

    void text(std::string_view key, const QString &value)
    {
        name(key);
        appendText(m_out, value);
        m_out += '\n';
    }
    void textIfAny(std::string_view key, const QString &value)
    {
        if (!value.isEmpty())
            text(key, value);
    }
    void word(std::string_view key, const char *value)
    {
        name(key);
        m_out += '"';
        m_out += value;
        m_out += "\"\n";
    }
    void switchState(std::string_view key, bool on)
    {
        name(key);
        m_out += on ? "true\n" : "false\n";
    }
    // A whole number stays one; any other text is written as text, so it reads back the same.
    void size(std::string_view key, const QString &value)
    {
        if (!isWholeNumber(value))
            return text(key, value);
        name(key);
        for (const QChar c : value)
            m_out += char(c.unicode());
        m_out += '\n';
    }
    void line(std::string_view text) { append(text); }
    // A table written whole, after a blank line; none when empty.
    void table(const QString &text)
    {
        if (text.isEmpty())
            return;
        m_out += '\n';
        appendBytes(text.toUtf8());
    }
    void kept(const KeptKeys &keys, bool tables)
    {
        for (const KeptKey &key : keys) {
            if (key.table != tables)
                continue;
            if (tables)
                m_out += '\n';
            appendBytes(key.text.toUtf8());
        }
    }

    QByteArray bytes() const { return QByteArray(m_out.data(), qsizetype(m_out.size())); }

private:
    void append(std::string_view text) { m_out += text; }
    void appendBytes(const QByteArray &bytes) { m_out.append(bytes.constData(), std::size_t(bytes.size())); }
    void name(std::string_view key)
    {
        append(key);
        m_out += " = ";
    }

    std::string m_out;
};

const char *directionWord(TextDirection direction)
{
    switch (direction) {
    case TextDirection::LeftToRight:
        return "ltr";
    case TextDirection::RightToLeft:
        return "rtl";
    case TextDirection::Auto:
        break;
    }
    return "auto";
}

const char *framesWord(FrameLayout layout)
{
    static const char *const words[] = {"none", "2", "3", "4"};
    return words[int(layout)];
}

void writePage(DocumentText &out, const MenuDescription &menu)
{
    out.line("\n[page]\n");
    out.textIfAny("title", menu.title);
    out.textIfAny("language", menu.language);
    if (menu.direction != TextDirection::Auto)
        out.word("direction", directionWord(menu.direction));
    out.textIfAny("description", menu.description);
    if (menu.style)
        out.word("style", *menu.style == PageStyle::Modern ? "modern" : "classic");
    out.word("frames", framesWord(menu.layout));
    out.word("placement", menu.vertical ? "vertical" : "horizontal");
    out.text("background-colour", menu.colour);
    out.text("background-picture", menu.backgroundImage);
    out.switchState("no-highlight", menu.noHighlight);
    out.switchState("no-click", menu.noOnClick);
    out.switchState("no-status", menu.noStatusBar);
}

// A button's tables name their place: [button.look] under a top button, [button.sub.look] under
// a sub-button. A button that changed its level in the window still holds the old names.
QString placedTables(const QString &text, bool sub)
{
    const QLatin1String top("button."), under("button.sub.");
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        qsizetype at = 0;
        while (at < line.size() && line[at] == QLatin1Char('['))
            ++at;
        if (at == 0)
            continue;
        const QStringView header = QStringView(line).mid(at);
        if (sub && header.startsWith(top) && !header.startsWith(under))
            line.insert(at + top.size(), QLatin1String("sub."));
        else if (!sub && header.startsWith(under))
            line.remove(at + top.size(), under.size() - top.size());
    }
    return lines.join(QLatin1Char('\n'));
}

void writeButton(DocumentText &out, const QString &name, ButtonEntry entry)
{
    entry.look = placedTables(entry.look, entry.sub);
    for (KeptKey &key : entry.kept) {
        if (key.table)
            key.text = placedTables(key.text, entry.sub);
    }
    out.line(entry.sub ? "\n[[button.sub]]\n" : "\n[[button]]\n");
    out.text("name", name);
    out.textIfAny("label", entry.label);
    for (ButtonField field : AllButtonFields) {
        if (entry[field].isEmpty())
            continue;
        if (field == ButtonField::Img_Width || field == ButtonField::Img_Height)
            out.size(buttonValueKey(field), entry[field]);
        else
            out.text(buttonValueKey(field), entry[field]);
    }
    out.textIfAny("fingerprint", entry.fingerprint);
    out.kept(entry.kept, false);
    out.table(entry.look);
    out.kept(entry.kept, true);
}
} // namespace

QByteArray writeDocument(const MenuDescription &menu)
{
    DocumentText out;
    out.line("format = 1\n");
    out.kept(menu.topKept, false);
    writePage(out, menu);
    out.kept(menu.pageKept, false);
    out.kept(menu.pageKept, true);
    out.table(menu.look);
    out.kept(menu.topKept, true);
    // A sub-button's table follows its top button's tables, which it belongs to; the first button
    // is a top button whatever its mark.
    for (int k = 0; k < menu.buttonCount(); ++k) {
        ButtonEntry entry = menu.table.entry(k);
        entry.sub = parentPosition(menu.table, menu.buttonCount(), k) >= 0;
        writeButton(out, menu.names[k], entry);
    }
    return out.bytes();
}
