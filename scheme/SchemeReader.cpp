#include "scheme/SchemeFile.h"

#include "scheme/SchemeFields.h"
#include "scheme/SchemeText.h"

#include <QFile>
#include <QFileInfo>

namespace {
SchemeReadResult refused(const QString &reason)
{
    return {std::nullopt, reason};
}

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

// Past line 1 the fields follow each other whatever lines they stand on.
class FieldStream
{
public:
    explicit FieldStream(const QList<QStringList> &lines)
    {
        for (qsizetype line = 1; line < lines.size(); ++line) {
            m_fields += lines[line];
            m_lines.insert(m_lines.size(), lines[line].size(), int(line) + 1);
        }
    }

    bool atEnd() const { return m_next >= m_fields.size(); }
    // The line of the field that next() gives, 0 at the end.
    int line() const { return atEnd() ? 0 : m_lines[m_next]; }
    std::optional<QString> next()
    {
        if (atEnd())
            return std::nullopt;
        return m_fields[m_next++];
    }

private:
    QStringList m_fields;
    QList<int> m_lines;
    qsizetype m_next = 0;
};

void apply(SwitchLoad load, bool &target)
{
    if (load != SwitchLoad::Keep)
        target = load == SwitchLoad::On;
}
} // namespace

SchemeReadResult parseScheme(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return refused(QStringLiteral("it holds NUL bytes"));
    const QList<QStringList> lines = schemeLines(decodeSchemeBytes(bytes));
    if (lines.isEmpty())
        return refused(QStringLiteral("it holds no text"));
    if (lines[0].size() != 2)
        return refused(
            QStringLiteral("its first line is not a background image and a colour joined by a comma"));

    SchemeContent scheme;
    scheme.backgroundImage = lines[0][0];
    scheme.colour = lines[0][1];
    FieldStream fields(lines);
    for (SwitchLoad *load : {&scheme.noOnClick, &scheme.noHighlight, &scheme.noStatusBar, &scheme.vertical})
        *load = switchFrom(fields.next());
    while (!fields.atEnd()) {
        SchemeButton button;
        button.nameLine = fields.line();
        button.name = *fields.next();
        for (std::size_t field = 0; field < button.values.size(); ++field) {
            button.lines[field] = fields.line();
            button.values[field] = fields.next();
        }
        if (scheme.buttons.size() < ButtonTable::SlotCount)
            scheme.buttons << button;
        else if (scheme.buttonsLeftOut++ == 0)
            scheme.firstLeftOutLine = button.nameLine;
    }
    return {scheme, QString()};
}

SchemeReadResult readSchemeFile(const QString &path)
{
    const QFileInfo info(path);
    QString reason;
    QFile file(path);
    // Opening a pipe or a device would wait for data that never comes.
    if (info.exists() && !info.isFile())
        reason = info.isDir() ? QStringLiteral("it is a folder") : QStringLiteral("it is not a regular file");
    else if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    if (!reason.isEmpty())
        return refused(QStringLiteral("Could not read %1: %2.").arg(path, reason));

    SchemeReadResult result = parseScheme(file.readAll());
    if (!result.content)
        result.error = QStringLiteral("%1 is not a ZELKOR scheme: %2.").arg(path, result.error);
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
    for (int k = 0; k < scheme.buttons.size(); ++k) {
        base.names << scheme.buttons[k].name;
        base.table.setEntry(k, schemeEntry(scheme.buttons[k], base.table.entry(k)));
    }
    return base;
}

ButtonEntry schemeEntry(const SchemeButton &button, ButtonEntry entry)
{
    for (ButtonField field : AllButtonFields) {
        if (const std::optional<QString> &value = button.values[std::size_t(field)])
            entry[field] = *value;
    }
    return entry;
}
