/*
 * Reads the head of an HTTP request and judges it, without touching a socket. scanRequestHead is
 * run on the bytes received so far until it reports a complete head or a limit passed;
 * parseRequestHead then splits that head into the fields of a RequestHead. isOwnHost checks the
 * Host value taken from it, and statusLine begins the answer.
 */
#include "live/LiveTestRequest.h"

#include <QByteArrayList>
#include <QUrl>

HeadScan scanRequestHead(const QByteArray &received, qsizetype maxHead, qsizetype maxTarget)
{
    qsizetype lineStart = 0;
    for (qsizetype lineEnd; (lineEnd = received.indexOf('\n', lineStart)) >= 0; lineStart = lineEnd + 1) {
        if (lineStart == 0) {
            // In "GET /a HTTP/1.1" the target starts at 4 and the last space is at 6, so its
            // length is 2. With no space the start is 0, and the limit is not applied.
            const qsizetype targetStart = received.indexOf(' ') + 1;
            const qsizetype targetEnd = received.lastIndexOf(' ', lineEnd);
            if (targetStart > 0 && targetEnd > targetStart && targetEnd - targetStart > maxTarget)
                return {HeadStatus::TargetTooLong};
        }
        const qsizetype length = lineEnd - lineStart;
        // An empty first line does not end the head. The size reported includes the blank line's
        // own newline, so bytes after it belong to what follows.
        if ((length == 0 || (length == 1 && received[lineStart] == '\r')) && lineStart > 0)
            return lineEnd + 1 > maxHead ? HeadScan{HeadStatus::TooLarge}
                                         : HeadScan{HeadStatus::Complete, lineEnd + 1};
    }
    // The request line so far is the URL once past the method.
    if (lineStart == 0 && received.size() - (received.indexOf(' ') + 1) > maxTarget && received.contains(' '))
        return {HeadStatus::TargetTooLong};
    // Without a blank line yet, the default result asks for more bytes, but only up to the limit,
    // so a head that never ends cannot grow without bound.
    return received.size() > maxHead ? HeadScan{HeadStatus::TooLarge} : HeadScan{};
}

namespace {
bool hasToken(const QByteArray &value, const char *token)
{
    for (const QByteArray &part : value.split(','))
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

bool parseRequestHead(const QByteArray &head, RequestHead &request)
{
    QByteArrayList lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    const QByteArrayList requestLine = lines.value(0).split(' ');
    // Exactly three parts: a doubled space gives a fourth and the request is refused.
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || !requestLine[2].startsWith("HTTP/1."))
        return false;
    request.method = requestLine[0];
    const QByteArray &target = requestLine[1];
    const qsizetype query = target.indexOf('?');
    const QByteArray path = query < 0 ? target : target.first(query);
    // A target such as "*" or a full URL still parses, but leaves a null path that names no file.
    request.path = path.startsWith('/') ? QUrl::fromPercentEncoding(path) : QString();

    // Anything but HTTP/1.1 closes, even if it asks to keep the connection.
    bool close = requestLine[2] != "HTTP/1.1";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        // A body would be read as the next request; the connection ends after this one instead.
        if ((name == "connection" && hasToken(value, "close")) || name == "transfer-encoding" ||
            (name == "content-length" && value != "0"))
            close = true;
        if (name == "host") {
            request.host = value;
            // A repeated Host overwrites the value, so the count is what shows the caller that
            // there were several.
            ++request.hostHeaders;
        } else if (name == "origin") {
            request.origin = value;
        }
    }
    request.keepAlive = !close;
    return true;
}

bool isOwnHost(const QByteArray &host, quint16 port)
{
    // The port is required: for 8080, "localhost:8080" passes and a bare "localhost" does not.
    const QByteArray tail = ':' + QByteArray::number(port);
    if (!host.endsWith(tail))
        return false;
    const QByteArray name = host.chopped(tail.size());
    return name == "127.0.0.1" || name.compare("localhost", Qt::CaseInsensitive) == 0 || name == "[::1]";
}

QByteArray statusLine(int status)
{
    const char *reason = status == 200   ? "OK"
                         : status == 400 ? "Bad Request"
                         : status == 403 ? "Forbidden"
                         : status == 404 ? "Not Found"
                         : status == 414 ? "URI Too Long"
                         : status == 421 ? "Misdirected Request"
                         : status == 431 ? "Request Header Fields Too Large"
                                         : "Error";
    // No line break is added; the caller has to end the line.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason;
}
