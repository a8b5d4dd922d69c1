/*
 * Decides which file, if any, a requested URL path stands for, and makes the random prefix such a
 * path must begin with. A path has to pass the prefix, the form of its segments, the file type and
 * the resolved location in turn; failing one gives no file.
 */
#include "generator/LiveTestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <array>

namespace {
// Only the last suffix counts, in either case: "a.old.GIF" is image/gif. An empty result means
// that the type is not served.
QByteArray contentTypeOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        return "text/html";
    if (suffix == QLatin1String("gif"))
        return "image/gif";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    if (suffix == QLatin1String("png"))
        return "image/png";
    return {};
}

// Splitting at slashes gives an empty segment for a doubled or trailing slash, so those paths are
// refused too.
bool isPlainName(const QString &segment)
{
    return !segment.isEmpty() && segment != QLatin1String(".") && segment != QLatin1String("..") &&
           !segment.contains(QChar(0));
}
} // namespace

std::optional<ServedFile> servedFile(const QString &folder, const QString &prefix, const QString &urlPath)
{
    // With prefix "ab12", "/ab12/pics/a.gif" leaves "pics/a.gif". An empty prefix, as after the
    // server stops, matches nothing.
    const QString start = QLatin1Char('/') + prefix + QLatin1Char('/');
    if (prefix.isEmpty() || !urlPath.startsWith(start))
        return std::nullopt;
    const QStringList segments = urlPath.mid(start.size()).split(QLatin1Char('/'));
    if (!std::all_of(segments.begin(), segments.end(), isPlainName))
        return std::nullopt;
    const QByteArray contentType = contentTypeOf(segments.last());
    if (contentType.isEmpty())
        return std::nullopt;

    // Canonical paths have their links resolved and are empty when nothing exists there. Comparing
    // them refuses a link that leads out of the folder.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QFileInfo target(QDir(folder).filePath(segments.join(QLatin1Char('/'))));
    const QString resolved = target.canonicalFilePath();
    if (root.isEmpty() || resolved.isEmpty() ||
        !resolved.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/')) ||
        !target.isFile())
        return std::nullopt;
    return ServedFile{resolved, contentType};
}

// Four 32-bit words from the system's generator make 128 random bits, written as 32 hexadecimal
// digits.
QString unguessableToken()
{
    std::array<quint32, 4> bits;
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    QString token;
    // Padding each word to eight digits keeps the length fixed: 255 becomes "000000ff".
    for (quint32 word : bits)
        token += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    return token;
}
