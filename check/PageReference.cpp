#include "check/PageReference.h"

#include <QDir>
#include <QRegularExpression>

namespace {
bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A "%" before two hexadecimal digits is an encoding already; any other needs one.
bool isEscape(const QString &path, qsizetype i)
{
    return path[i] == u'%' && i + 2 < path.size() && isHexDigit(path[i + 1]) && isHexDigit(path[i + 2]);
}

QString decoded(const QString &path)
{
    QByteArray bytes;
    qsizetype plain = 0; // where the text since the last escape begins
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isEscape(path, i))
            continue;
        bytes += path.mid(plain, i - plain).toUtf8();
        bytes += char(path.mid(i + 1, 2).toInt(nullptr, 16));
        i += 2;
        plain = i + 1;
    }
    return QString::fromUtf8(bytes + path.mid(plain).toUtf8());
}

QString firstUnsafe(const QString &path, bool pictureName)
{
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path[i];
        if (isEscape(path, i))
            continue;
        if (c == u' ' || c == u'%' || (pictureName && (c == u'#' || c == u'?')))
            return QString(c);
        if (c.unicode() > 0x7F)
            return c.isHighSurrogate() && i + 1 < path.size() ? path.mid(i, 2) : QString(c);
    }
    return {};
}

PageReference classify(const QString &text, bool pictureName)
{
    const QString address = text.trimmed(); // browsers strip the blanks around an address
    if (address.isEmpty())
        return {ReferenceKind::Empty, {}, {}};
    static const QRegularExpression urlScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (const QRegularExpressionMatch match = urlScheme.match(address); match.hasMatch())
        return {match.captured().compare(QLatin1String("file:"), Qt::CaseInsensitive) == 0
                    ? ReferenceKind::Absolute
                    : ReferenceKind::Remote,
                {},
                {}};
    if (address.startsWith(QLatin1String("//")))
        return {ReferenceKind::Remote, {}, {}};
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (drive.match(address).hasMatch())
        return {ReferenceKind::Drive, {}, {}};
    if (address.startsWith(u'/') || address.startsWith(u'\\'))
        return {ReferenceKind::Absolute, {}, {}};

    QString path = address;
    if (!pictureName) {
        static const QRegularExpression queryOrFragment(QStringLiteral("[#?]"));
        if (const qsizetype end = path.indexOf(queryOrFragment); end >= 0)
            path.truncate(end);
        if (path.isEmpty())
            return {ReferenceKind::SamePage, {}, {}};
    }
    // Browsers take "\" for "/".
    const QString clean = QDir::cleanPath(decoded(path).replace(u'\\', u'/'));
    if (clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")))
        return {ReferenceKind::Outside, {}, {}};
    if (const QString unsafe = firstUnsafe(path, pictureName); !unsafe.isEmpty())
        return {ReferenceKind::Unsafe, clean, unsafe};
    return {ReferenceKind::Local, clean, {}};
}
} // namespace

PageReference pictureReference(const QString &text)
{
    return classify(text, true);
}

PageReference linkReference(const QString &text)
{
    return classify(text, false);
}

QString percentEncoded(const QString &character)
{
    QString encoded;
    for (const char byte : character.toUtf8())
        encoded += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    return encoded;
}
