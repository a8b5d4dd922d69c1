#include "check/PageReference.h"

#include <QDir>

#include <algorithm>
#include <array>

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
        // A browser encodes a space itself; these change what the name means.
        if (c == u'%' || (pictureName && (c == u'#' || c == u'?')))
            return QString(c);
        if (c.unicode() > 0x7F)
            return c.isHighSurrogate() && i + 1 < path.size() ? path.mid(i, 2) : QString(c);
    }
    return {};
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The length of "https" in "https://...": a letter, then letters, digits, "+", "-" or ".", then
// ":". A single letter is a drive, not a scheme.
qsizetype schemeLength(const QString &address)
{
    if (address.isEmpty() || !isAsciiLetter(address[0]))
        return 0;
    for (qsizetype i = 1; i < address.size(); ++i) {
        const QChar c = address[i];
        if (c == u':')
            return i >= 2 ? i : 0;
        if (!isAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.')
            return 0;
    }
    return 0;
}

// The characters of a plain path's parts: ASCII letters, digits and "-_.~@+".
constexpr std::array<bool, 128> PlainCharacters = [] {
    std::array<bool, 128> plain{};
    for (char c = 'a'; c <= 'z'; ++c)
        plain[std::size_t(c)] = plain[std::size_t(c - 'a' + 'A')] = true;
    for (char c = '0'; c <= '9'; ++c)
        plain[std::size_t(c)] = true;
    for (char c : {'-', '_', '.', '~', '@', '+'})
        plain[std::size_t(c)] = true;
    return plain;
}();

// The length of the path text starts with, up to its end (or a link's "#" or "?"), when that is
// plain: parts of PlainCharacters, none empty or all dots, so nothing to strip, decode, encode or
// clean. -1 for any other.
qsizetype plainPathLength(const QString &text, bool pictureName)
{
    const auto *const begin = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *const end = begin + text.size();
    bool partNotDots = false;
    const char16_t *at = begin;
    for (; at != end; ++at) {
        const char16_t u = *at;
        if (u == u'/') {
            if (!partNotDots)
                return -1;
            partNotDots = false;
            continue;
        }
        if (u >= PlainCharacters.size() || !PlainCharacters[u]) {
            if (!pictureName && (u == u'#' || u == u'?'))
                break;
            return -1;
        }
        partNotDots = partNotDots || u != u'.';
    }
    return partNotDots ? at - begin : -1;
}

PageReference classify(const QString &text, bool pictureName)
{
    // Most names take no more than a look at each character.
    if (const qsizetype plain = plainPathLength(text, pictureName); plain >= 0)
        return {ReferenceKind::Local, plain == text.size() ? text : text.left(plain), {}};

    const QString address = text.trimmed(); // browsers strip the blanks around an address
    if (address.isEmpty())
        return {ReferenceKind::Empty, {}, {}};
    if (const qsizetype scheme = schemeLength(address); scheme > 0)
        return {QStringView(address).left(scheme).compare(QLatin1String("file"), Qt::CaseInsensitive) == 0
                    ? ReferenceKind::Absolute
                    : ReferenceKind::Remote,
                {},
                {}};
    if (address.startsWith(QLatin1String("//")))
        return {ReferenceKind::Remote, {}, {}};
    if (address.size() >= 2 && isAsciiLetter(address[0]) && address[1] == u':')
        return {ReferenceKind::Drive, {}, {}};
    if (address.startsWith(u'/') || address.startsWith(u'\\'))
        return {ReferenceKind::Absolute, {}, {}};

    QString path = address;
    if (!pictureName) {
        const auto end =
            std::find_if(path.begin(), path.end(), [](QChar c) { return c == u'#' || c == u'?'; });
        path.truncate(end - path.begin());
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
