#include "document/MenuDocument.h"

#include "document/DocumentKeys.h"
#include "model/Submenus.h"

namespace {
// A TOML basic string: quotes, backslashes and control characters escaped, the rest as it is.
void appendText(QString &out, const QString &text)
{
    out += QLatin1Char('"');
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'"' || code == u'\\') {
            out += QLatin1Char('\\');
            out += c;
        } else if (code == u'\n') {
            out += QLatin1String("\\n");
        } else if (code == u'\t') {
            out += QLatin1String("\\t");
        } else if (code == u'\r') {
            out += QLatin1String("\\r");
        } else if (code < 0x20 || code == 0x7F) {
            out += QStringLiteral("\\u%1").arg(int(code), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
}

class DocumentText
{
public:
    void text(std::string_view key, const QString &value)
    {
        name(key);
        appendText(m_out, value);
        m_out += QLatin1Char('\n');
    }
    void textIfAny(std::string_view key, const QString &value)
    {
        if (!value.isEmpty())
            text(key, value);
    }
    void word(std::string_view key, const char *value)
    {
        name(key);
        m_out += QLatin1Char('"') + QLatin1String(value) + QLatin1String("\"\n");
    }
    void switchState(std::string_view key, bool on)
    {
        name(key);
        m_out += on ? QLatin1String("true\n") : QLatin1String("false\n");
    }
    // A whole number stays one; any other text is written as text, so it reads back the same.
    void size(std::string_view key, const QString &value)
    {
        bool number = false;
        const qlonglong whole = value.toLongLong(&number);
        if (!number || QString::number(whole) != value)
            return text(key, value);
        name(key);
        m_out += value + QLatin1Char('\n');
    }
    void line(QLatin1String text) { m_out += text; }
    // A table written whole, after a blank line; none when empty.
    void table(const QString &text)
    {
        if (!text.isEmpty())
            m_out += QLatin1Char('\n') + text;
    }
    void kept(const KeptKeys &keys, bool tables)
    {
        for (const KeptKey &key : keys) {
            if (key.table != tables)
                continue;
            if (tables)
                m_out += QLatin1Char('\n');
            m_out += key.text;
        }
    }

    QByteArray bytes() const { return m_out.toUtf8(); }

private:
    void name(std::string_view key)
    {
        m_out += QLatin1String(key.data(), qsizetype(key.size()));
        m_out += QLatin1String(" = ");
    }

    QString m_out;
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
    out.line(QLatin1String("\n[page]\n"));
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
    out.line(entry.sub ? QLatin1String("\n[[button.sub]]\n") : QLatin1String("\n[[button]]\n"));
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
    out.line(QLatin1String("format = 1\n"));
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
