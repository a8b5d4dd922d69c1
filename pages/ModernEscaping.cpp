/*
 * Makes text fit for HTML attributes and URLs. urlText cleans and percent-encodes a URL, and
 * srcsetUrlText adds what a srcset needs. Ampersands pass through both, so a URL still needs
 * htmlAttribute before it goes into an attribute.
 */
#include "pages/ModernEscaping.h"

namespace {
bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool isForbiddenControl(QChar c)
{
    return (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r')) ||
           (c.unicode() >= 0x7F && c.unicode() < 0xA0);
}

// ASCII that a URL may hold as it is; everything else ASCII is percent-encoded.
bool isUrlCodePoint(QChar c)
{
    static const QLatin1String punctuation("!$&'()*+,-./:;=?@_~");
    return c.isLetterOrNumber() || punctuation.contains(c);
}

// Two digits are enough for ASCII, the only input urlText gives it: a blank becomes %20.
QString percentEncoded(QChar c)
{
    return QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

// Every ampersand is escaped, so text must come in unescaped: &amp; would turn into &amp;amp;.
// Forbidden controls are dropped.
QString htmlAttribute(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('"'))
            out += QLatin1String("&quot;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else if (!isForbiddenControl(c))
            out += c;
    }
    return out;
}

QString urlText(const QString &text)
{
    // The URL parser drops leading and trailing C0 controls and blanks.
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first].unicode() <= 0x20)
        ++first;
    while (end > first && text[end - 1].unicode() <= 0x20)
        --end;
    const QString trimmed = text.mid(first, end - first);
    QString out;
    out.reserve(trimmed.size());
    bool fragment = false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        // A % that two hex digits follow counts as encoded already and is kept; any other is
        // encoded, so 100%.gif gives 100%25.gif.
        const QChar c = trimmed[i];
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        // Lets a Windows path serve as a URL: pics\a b.gif becomes pics/a%20b.gif.
        if (c == QLatin1Char('\\'))
            out += QLatin1Char('/');
        else if (c == QLatin1Char('#') && !fragment) {
            // Only the first # starts the fragment; later ones are encoded, so a#b#c gives
            // a#b%23c.
            fragment = true;
            out += c;
        } else if (c == QLatin1Char('%') && i + 2 < trimmed.size() && isHexDigit(trimmed[i + 1]) &&
                   isHexDigit(trimmed[i + 2]))
            out += c;
        else if (c.unicode() < 0x80 ? isUrlCodePoint(c) : !isForbiddenControl(c))
            out += c;
        else if (c.unicode() < 0x80)
            out += percentEncoded(c);
        else
            out += QString::fromLatin1(QString(c).toUtf8().toPercentEncoding());
    }
    return out;
}

QString srcsetUrlText(const QString &text)
{
    // Commas separate the candidates of a srcset, so one inside a URL is encoded: a,b.png gives
    // a%2Cb.png.
    return urlText(text).replace(QLatin1Char(','), QLatin1String("%2C"));
}
