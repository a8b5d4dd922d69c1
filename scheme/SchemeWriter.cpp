/*
 * Builds a scheme's bytes by adding encoded lines to one buffer. The reader knows a value only by
 * its position, so the page settings must be written first, and once, before the buttons.
 */
#include "scheme/SchemeFile.h"

#include "scheme/SchemeText.h"

namespace {
QString textField(QString text)
{
    // The text is taken by value because replace changes it in place: say "hi" becomes `"say
    // ""hi"""`.
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString numberField(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

void SchemeWriter::writeLine(const QString &line)
{
    m_bytes += encodeSchemeText(line);
    m_bytes += "\r\n";
}

void SchemeWriter::writePageSettings(const MenuDescription &page)
{
    writeLine(textField(page.backgroundImage) + QLatin1Char(',') + textField(page.colour));
    writeLine(numberField(page.noOnClick));
    writeLine(numberField(page.noHighlight));
    writeLine(numberField(page.noStatusBar));
    writeLine(numberField(page.vertical));
}

void SchemeWriter::writeButton(const QString &name, const ButtonEntry &values)
{
    writeLine(textField(name));
    // Empty values are written too, as a pair of quotes, so that the values after them keep their
    // places.
    for (const QString &value : values.values)
        writeLine(textField(value));
}

QByteArray writeScheme(const MenuDescription &menu)
{
    SchemeWriter writer;
    writer.writePageSettings(menu);
    for (int k = 0; k < menu.buttonCount(); ++k)
        writer.writeButton(menu.names[k], menu.table.entry(k));
    return writer.bytes();
}
