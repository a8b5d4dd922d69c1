#include "live/LiveTestFiles.h"

#include "pages/PageText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <array>

namespace {
// The kinds a menu page uses: pages, the pictures a browser shows, style sheets and scripts.
QByteArray contentTypeOf(const QString &fileName)
{
    static const struct {
        const char *suffix;
        const char *type;
    } kinds[] = {
        {"htm", "text/html"},      {"html", "text/html"}, {"gif", "image/gif"},    {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},    {"png", "image/png"},  {"webp", "image/webp"},  {"svg", "image/svg+xml"},
        {"avif", "image/avif"},    {"bmp", "image/bmp"},  {"ico", "image/x-icon"}, {"css", "text/css"},
        {"js", "text/javascript"},
    };
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const auto &kind : kinds) {
        if (suffix == QLatin1String(kind.suffix))
            return kind.type;
    }
    return {};
}

// No dot files or dot folders: ".", "..", ".git", ".hidden".
bool isPlainName(QStringView segment)
{
    return !segment.isEmpty() && !segment.startsWith(QLatin1Char('.')) && !segment.contains(QChar(0));
}

bool isUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringDecoder decode(QStringConverter::Utf8);
    // The decoder decodes only what is turned into a QString.
    while (!file.atEnd() && !decode.hasError())
        static_cast<void>(QString(decode(file.read(64 * 1024))));
    return !decode.hasError() && file.error() == QFileDevice::NoError;
}
} // namespace

std::optional<ServedFile> servedFile(const QString &folder, const QString &prefix, const QString &urlPath)
{
    const QString start = QLatin1Char('/') + prefix + QLatin1Char('/');
    if (prefix.isEmpty() || !urlPath.startsWith(start))
        return std::nullopt;
    const QStringList segments = urlPath.mid(start.size()).split(QLatin1Char('/'));
    if (!std::all_of(segments.begin(), segments.end(), isPlainName))
        return std::nullopt;
    QByteArray contentType = contentTypeOf(segments.last());
    if (contentType.isEmpty())
        return std::nullopt;

    QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return std::nullopt;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QFileInfo target(QDir(folder).filePath(segments.join(QLatin1Char('/'))));
    const QString resolved = target.canonicalFilePath();
    // A link may lead elsewhere in the folder, but not out of it nor into a dot folder.
    if (resolved.isEmpty() || !resolved.startsWith(root) || !target.isFile())
        return std::nullopt;
    const QStringList resolvedSegments = resolved.mid(root.size()).split(QLatin1Char('/'));
    if (!std::all_of(resolvedSegments.begin(), resolvedSegments.end(), isPlainName) ||
        contentTypeOf(resolved) != contentType)
        return std::nullopt;
    // A page of ours is always in the pages' encoding; a page of the user's that is not keeps
    // the declaration it makes itself.
    if (contentType == "text/html" && isUtf8(resolved))
        contentType += QByteArray("; charset=") + PageCharset;
    return ServedFile{resolved, contentType};
}

QByteArray forwardingPageText(const QUrl &address)
{
    const QByteArray target = address.toString(QUrl::FullyEncoded).toHtmlEscaped().toUtf8();
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"refresh\" content=\"0; url=" +
           target + "\">\n<title>Zelkor live test</title></head>\n<body><a href=\"" + target +
           "\">Open the live test</a></body></html>\n";
}

QByteArray withReloadScript(const QByteArray &page, const QString &prefix)
{
    const QByteArray script = "<script>(function(){if(window.top!==window||!window.EventSource)return;"
                              "var s=new EventSource(\"/" +
                              prefix.toLatin1() + '/' + EventStreamName +
                              "\");s.addEventListener(\"reload\",function(){location.reload()});"
                              "s.addEventListener(\"stop\",function(){s.close()})})();</script>";
    const QByteArray lower = page.toLower();
    qsizetype place = lower.indexOf("</head>");
    // A frameset's own <noframes> may hold a body, where nothing runs: the earlier mark counts.
    if (place < 0) {
        const qsizetype body = lower.indexOf("<body");
        const qsizetype frameset = lower.indexOf("<frameset");
        place = body < 0 || (frameset >= 0 && frameset < body) ? frameset : body;
    }
    QByteArray served = page;
    return served.insert(place < 0 ? page.size() : place, script);
}

QString unguessableToken()
{
    std::array<quint32, 4> bits;
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    QString token;
    for (quint32 word : bits)
        token += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    return token;
}
