/*
 * Escapes text for a script string or an HTML attribute, handing back the text itself when nothing
 * needs escaping.
 */
#include "pages/TextEscaping.h"

namespace {
bool needsBackslash(const QString &text, qsizetype at)
{
    const QChar c = text[at];
    return c == QLatin1Char('\\') || c == QLatin1Char('"') ||
           (c == QLatin1Char('/') && at > 0 && text[at - 1] == QLatin1Char('<'));
}
} // namespace

QString escapedForScript(const QString &text)
{
    // Runs of plain characters are copied whole; a text with nothing to escape is not copied at all.
    QString out;
    qsizetype copied = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!needsBackslash(text, at))
            continue;
        if (out.isEmpty())
            out.reserve(text.size() + 16);
        // The special character is not copied yet but starts the next run: for a"b this appends a
        // and the backslash, and the last append adds "b.
        out.append(QStringView(text).sliced(copied, at - copied)).append(QLatin1Char('\\'));
        copied = at;
    }
    if (out.isEmpty())
        return text;
    return out.append(QStringView(text).sliced(copied));
}

QString escapedForAttribute(const QString &text)
{
    if (!text.contains(QLatin1Char('"')))
        return text;
    QString out = text;
    return out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
}
