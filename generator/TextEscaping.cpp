/*
 * Makes text fit between double quotes, in a script string or in a markup attribute.
 */
#include "generator/TextEscaping.h"

QString escapedForScript(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A slash is escaped only right after a less-than sign, so the text cannot form a closing
        // tag that ends the script block.
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        else if (c == QLatin1Char('/') && i > 0 && text[i - 1] == QLatin1Char('<'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString escapedForAttribute(const QString &text)
{
    QString out = text;
    return out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
}
