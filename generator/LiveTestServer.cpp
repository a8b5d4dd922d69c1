/*
 * Answers the browser's requests for live-test pages from one folder. start() opens a local port
 * and draws a new prefix, serveFolder() names the folder, and addressOf() builds a URL from the
 * port and prefix, so it is of use only while the server listens. The inner server keeps a
 * reference to its owner and reads folder and prefix at each request, so a change of folder needs
 * no restart.
 */
#include "generator/LiveTestServer.h"

#include "generator/LiveTestFiles.h"

#include <QAbstractHttpServer>
#include <QEvent>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

using StatusCode = QHttpServerResponder::StatusCode;
using Method = QHttpServerRequest::Method;

class LiveTestServer::HttpServer : public QAbstractHttpServer
{
public:
    explicit HttpServer(const LiveTestServer &owner) : m_owner(owner) {}

protected:
    // Each path answers the request itself and returns true, which tells Qt that the request is
    // dealt with.
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        // The path is decoded before it is checked, so an escaped slash or dot counts like a plain
        // one.
        QHttpServerResponder responder = makeResponder(request, socket);
        const Method method = request.method();
        const std::optional<ServedFile> file =
            method == Method::Get || method == Method::Head
                ? servedFile(m_owner.m_folder, m_owner.m_prefix, request.url().path(QUrl::FullyDecoded))
                : std::nullopt;
        QFile content(file ? file->path : QString());
        // A wrong method, a refused path and an unreadable file all get the same 404, which does
        // not tell them apart.
        if (!file || !content.open(QIODevice::ReadOnly)) {
            responder.write(StatusCode::NotFound);
            return true;
        }
        // Every live test rewrites the pages; a cached copy would show the last run's menu.
        const QByteArray noCache = "no-store";
        // HEAD must give the length a GET would have, with no body, so the headers are written by
        // hand with the file's size.
        if (method == Method::Head) {
            responder.writeStatusLine(StatusCode::Ok);
            responder.writeHeaders({{"Content-Type", file->contentType},
                                    {"Cache-Control", noCache},
                                    {"Content-Length", QByteArray::number(content.size())}});
            responder.writeBody(QByteArray());
            return true;
        }
        responder.write(content.readAll(), {{"Content-Type", file->contentType}, {"Cache-Control", noCache}});
        return true;
    }

    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        makeResponder(request, socket).write(StatusCode::NotFound);
    }

private:
    const LiveTestServer &m_owner;
};

// Without an owner there is no close event to watch, and only stop() or destruction ends the
// server.
LiveTestServer::LiveTestServer(QObject *owner) : QObject(owner)
{
    if (owner)
        owner->installEventFilter(this);
}

// Defined here, where HttpServer is complete: the unique_ptr cannot delete it from the header's
// forward declaration.
LiveTestServer::~LiveTestServer() = default;

bool LiveTestServer::start()
{
    if (isListening())
        return true;
    // Held in a local until it listens, so a failed start leaves the members in their stopped
    // state.
    auto http = std::make_unique<HttpServer>(*this);
    // Port 0 asks the system for a free port; a returned 0 means that listening failed.
    const quint16 port = http->listen(QHostAddress::LocalHost, 0);
    if (port == 0)
        return false;
    m_http = std::move(http);
    m_port = port;
    // Each start draws a fresh prefix, so addresses from an earlier run no longer match.
    m_prefix = unguessableToken();
    return true;
}

// Harmless when already stopped. A port of 0 is what isListening() takes as stopped, so it must be
// cleared along with the server.
void LiveTestServer::stop()
{
    m_http.reset();
    m_port = 0;
    m_prefix.clear();
}

QUrl LiveTestServer::addressOf(const QString &fileName) const
{
    QUrl address;
    address.setScheme(QStringLiteral("http"));
    address.setHost(QStringLiteral("127.0.0.1"));
    address.setPort(m_port);
    address.setPath(QLatin1Char('/') + m_prefix + QLatin1Char('/') + fileName);
    return address;
}

// The filter sees the close event before the owner does, and the base class returns false, so the
// owner still receives it.
bool LiveTestServer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Close)
        stop();
    return QObject::eventFilter(watched, event);
}
