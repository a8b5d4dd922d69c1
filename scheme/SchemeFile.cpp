/*
 * Turns a menu description into the bytes of a scheme, and such bytes back into content that can
 * be laid over a description. Reading goes by position alone: the image and colour line, four
 * switches, then a name and its values for each button. Writing must keep that same order. What
 * the bytes lack stays unset in the content, and descriptionFromScheme decides what becomes of the
 * gap.
 */
#include "scheme/SchemeFile.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
QString textField(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString unquoted(QString field)
{
    // Takes off one outer pair of quotes and leaves those inside, just as textField writes them:
    // `"a"b"` gives a"b.
    field = field.trimmed();
    if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
        return field.mid(1, field.size() - 2);
    return field;
}
} // namespace

QByteArray writeScheme(const MenuDescription &menu)
{
    QStringList lines;
    lines << textField(menu.backgroundImage) + QLatin1Char(',') + textField(menu.colour);
    lines << QString::number(menu.noOnClick) << QString::number(menu.noHighlight)
          << QString::number(menu.noStatusBar) << QString::number(menu.vertical);
    for (int k = 0; k < menu.buttonCount(); ++k) {
        lines << textField(menu.names[k]);
        for (ButtonField field : AllButtonFields)
            lines << textField(menu.table.value(k, field));
    }
    QStringEncoder encode(QStringConverter::System);
    QByteArray out;
    for (const QString &line : lines) {
        out += encode(line);
        out += "\r\n";
    }
    return out;
}

SchemeReadResult parseScheme(const QByteArray &bytes)
{
    QStringDecoder decode(QStringConverter::System);
    QStringList lines = QString(decode(bytes)).split(QStringLiteral("\r\n"));
    // The CR LF after the last line leaves an empty piece behind the split, which would otherwise
    // be read as one more value or button name.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return {std::nullopt, QStringLiteral("The file is empty.")};

    SchemeContent scheme;
    // Looks for the comma with both its quotes, so one inside the image's path does not split the
    // line. For `"a,b.gif","red"` the match is at 8: left(9) is the quoted path and mid(10) the
    // quoted colour.
    const qsizetype comma = lines[0].indexOf(QStringLiteral("\",\""));
    if (comma >= 0) {
        scheme.backgroundImage = unquoted(lines[0].left(comma + 1));
        scheme.colour = unquoted(lines[0].mid(comma + 2));
    }
    qsizetype next = 1;
    for (std::optional<int> &value : scheme.switches) {
        bool ok = false;
        if (next < lines.size()) {
            // A line that is no number is still used up, so the lines after it keep their places.
            const int number = lines[next++].trimmed().toInt(&ok);
            if (ok)
                value = number;
        }
    }
    while (next < lines.size()) {
        SchemeButton button;
        button.name = unquoted(lines[next++]);
        for (std::optional<QString> &value : button.values) {
            if (next < lines.size())
                value = unquoted(lines[next++]);
        }
        scheme.buttons << button;
    }
    return {scheme, QString()};
}

MenuDescription descriptionFromScheme(const SchemeContent &scheme, MenuDescription base)
{
    base.backgroundImage = scheme.backgroundImage;
    base.colour = scheme.colour;
    // A missing value switches off, 0 is off, 1 and 2 are on, and any other number leaves the
    // target alone.
    auto applySwitch = [](const std::optional<int> &value, bool &target) {
        if (!value)
            target = false;
        else if (*value >= 0 && *value <= 2)
            target = *value != 0;
    };
    applySwitch(scheme.switches[0], base.noOnClick);
    applySwitch(scheme.switches[1], base.noHighlight);
    applySwitch(scheme.switches[2], base.noStatusBar);
    applySwitch(scheme.switches[3], base.vertical);
    base.names.clear();
    for (int k = 0; k < scheme.buttons.size() && ButtonTable::hasSlot(k); ++k) {
        base.names << scheme.buttons[k].name;
        for (ButtonField field : AllButtonFields) {
            if (const std::optional<QString> &value = scheme.buttons[k].values[std::size_t(field)])
                base.table.setValue(k, field, *value);
        }
    }
    return base;
}
