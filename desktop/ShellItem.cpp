/*
 * Sorts an item into mail address, other address or file path and builds the matching URL. The
 * mail test must come first, because isAddress accepts "mailto:" as well and would pass the text
 * on without mailPart's escaping. Whatever has none of the listed schemes is taken as a file path.
 */
#include "desktop/ShellItem.h"

#include <QDir>
#include <QRegularExpression>

namespace {
bool isAddress(const QString &item)
{
    static const QRegularExpression scheme(QStringLiteral("^(https?|ftp|mailto|file):"),
                                           QRegularExpression::CaseInsensitiveOption);
    return scheme.match(item).hasMatch();
}

bool isMailAddress(const QString &item)
{
    return item.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

// A mailto address and its header fields may hold only the unreserved characters, escapes and
// these delimiters; everything else, spaces and brackets above all, goes in as an escape, and
// the escapes already there stay as they are.
QByteArray mailPart(const QString &text)
{
    static const QRegularExpression escape(QStringLiteral("%[0-9A-Fa-f]{2}"));
    const QByteArray delimiters = QByteArrayLiteral("!$'()*+,;:@");
    QByteArray encoded;
    qsizetype from = 0;
    // Text between escapes is encoded, the escapes are copied: "a b%20c[" becomes "a%20b%20c%5B".
    // Encoding it all in one go would turn "%20" into "%2520".
    for (const QRegularExpressionMatch &match : escape.globalMatch(text)) {
        encoded += QUrl::toPercentEncoding(text.mid(from, match.capturedStart() - from), delimiters);
        encoded += match.captured().toLatin1();
        from = match.capturedEnd();
    }
    return encoded + QUrl::toPercentEncoding(text.mid(from), delimiters);
}

QUrl mailUrl(const QString &item)
{
    // 7 is the length of "mailto:", which the caller has already matched.
    const QString rest = item.mid(7);
    const qsizetype question = rest.indexOf(QLatin1Char('?'));
    // Without a question mark the index is -1, and left(-1) gives the whole text.
    QByteArray encoded = item.left(7).toLatin1() + mailPart(rest.left(question));
    if (question >= 0) {
        QByteArrayList fields;
        // Split first, since mailPart would escape the separators "&" and "=" too. Only the first
        // "=" separates: "subject=a=b" becomes "subject=a%3Db".
        for (const QString &field : rest.mid(question + 1).split(QLatin1Char('&'))) {
            const qsizetype equals = field.indexOf(QLatin1Char('='));
            fields << (equals < 0 ? mailPart(field)
                                  : mailPart(field.left(equals)) + '=' + mailPart(field.mid(equals + 1)));
        }
        encoded += '?' + fields.join('&');
    }
    return QUrl::fromEncoded(encoded, QUrl::TolerantMode);
}

QDir baseFolder(const QString &workingFolder)
{
    const bool usable =
        !workingFolder.isEmpty() && QDir::isAbsolutePath(workingFolder) && QDir(workingFolder).exists();
    return usable ? QDir(workingFolder) : QDir::current();
}
} // namespace

QUrl urlForShellItem(const QString &item, const QString &workingFolder)
{
    if (isMailAddress(item))
        return mailUrl(item);
    if (isAddress(item))
        return QUrl(item, QUrl::TolerantMode);
    // An absolute item ignores the base folder.
    return QUrl::fromLocalFile(QDir::cleanPath(baseFolder(workingFolder).absoluteFilePath(item)));
}
