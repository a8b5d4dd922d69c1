#include "live/LiveTestServer.h"

#include "live/LiveTestFiles.h"
#include "live/LiveTestRequest.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <unistd.h>

// One client's requests, answered in turn; a file goes out in pieces as the client takes them.
// A request for the event stream turns the connection into one for good.
class LiveTestServer::Connection : public QObject
{
public:
    Connection(QTcpSocket *socket, LiveTestServer &server, Listener &listener);
    // Sent a file or the event stream: a browser's, which knows the prefix.
    bool hasBeenServed() const { return m_served; }
    bool isEventStream() const { return m_streaming; }
    // Kept open between requests, with nothing asked: a browser opens another when it needs one.
    bool isBetweenRequests() const
    {
        return m_served && !m_sending && !m_streaming && !m_closing && m_received.isEmpty();
    }
    void sendEvent(const QByteArray &name, const QByteArray &data);
    // Tells the page to stop following, so that it does not come back, and closes.
    void endEventStream();
    void drop();

private:
    static constexpr qint64 PieceSize = 64 * 1024;
    // A larger page goes out as it is, in pieces, without the reload script: reading it whole
    // would hold every other request. The pages a menu opens as its top page are far smaller.
    static constexpr qint64 MaxScriptedPageBytes = 1024 * 1024;

    void readRequests();
    void answer(const RequestHead &request);
    // policy: one more header line, a page's own Content-Security-Policy.
    void send(const RequestHead &request, std::unique_ptr<QIODevice> body, const QByteArray &contentType,
              const QByteArray &policy = {});
    void startEventStream();
    void refuse(int status);
    void sendMore();
    void answered();
    void ended();

    QTcpSocket *m_socket;
    LiveTestServer &m_server;
    Listener &m_listener;
    std::unique_ptr<ClockTimer> m_idle;
    QByteArray m_received;
    std::unique_ptr<QIODevice> m_body;
    qint64 m_left = 0; // bytes of the body still to send
    bool m_sending = false;
    bool m_keepAlive = false;
    bool m_closing = false;
    bool m_served = false;
    bool m_streaming = false;
    bool m_ended = false;
};

// Accepts connections up to the limit, and copes when the process runs out of descriptors.
class LiveTestServer::Listener : public QTcpServer
{
public:
    explicit Listener(LiveTestServer &server) : QTcpServer(&server), m_server(server)
    {
        m_retry.setSingleShot(true);
        m_retry.setInterval(AcceptRetryMs);
        connect(&m_retry, &QTimer::timeout, this, &Listener::acceptAgain);
        // Accepting at once again would find the same full table and spin.
        connect(this, &QTcpServer::acceptError, this, [this] {
            pauseAccepting();
            makeRoom();
            m_retry.start();
        });
    }

    void forget(Connection *connection)
    {
        m_connections.removeOne(connection);
        if (connection->isEventStream())
            emit m_server.eventStreamsChanged(eventStreamCount());
    }

    QList<Connection *> eventStreams() const
    {
        QList<Connection *> streams;
        std::copy_if(m_connections.cbegin(), m_connections.cend(), std::back_inserter(streams),
                     [](const Connection *connection) { return connection->isEventStream(); });
        return streams;
    }
    int eventStreamCount() const { return int(eventStreams().size()); }

    // The oldest page stops following when one too many does.
    void eventStreamStarted()
    {
        const QList<Connection *> streams = eventStreams();
        if (streams.size() > MaxEventStreams)
            streams.first()->endEventStream();
        emit m_server.eventStreamsChanged(eventStreamCount());
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto socket = std::make_unique<QTcpSocket>();
        if (!socket->setSocketDescriptor(descriptor)) {
            ::close(int(descriptor));
            return;
        }
        if (m_connections.size() >= MaxConnections && !makeRoom()) {
            socket->abort();
            return;
        }
        m_connections << new Connection(socket.release(), m_server, *this);
    }

private:
    // The socket keeps its first error for good, and would report every later "no connection
    // waiting" as one: listen on a copy of the same socket instead, whose port is never free.
    void acceptAgain()
    {
        const int copy = dup(int(socketDescriptor()));
        if (copy < 0)
            return m_retry.start();
        close();
        if (!setSocketDescriptor(copy))
            ::close(copy);
    }

    // Drops the connection that has waited longest without being sent a file, else the oldest
    // that a browser keeps open between requests: each tab's kept connections would otherwise
    // leave no room for the next tab's event stream.
    bool makeRoom()
    {
        auto chosen = std::find_if(m_connections.cbegin(), m_connections.cend(),
                                   [](const Connection *connection) { return !connection->hasBeenServed(); });
        if (chosen == m_connections.cend())
            chosen =
                std::find_if(m_connections.cbegin(), m_connections.cend(),
                             [](const Connection *connection) { return connection->isBetweenRequests(); });
        if (chosen == m_connections.cend())
            return false;
        (*chosen)->drop();
        return true;
    }

    LiveTestServer &m_server;
    QList<Connection *> m_connections; // oldest first
    QTimer m_retry;
};

LiveTestServer::Connection::Connection(QTcpSocket *socket, LiveTestServer &server, Listener &listener)
    : QObject(&listener), m_socket(socket), m_server(server), m_listener(listener)
{
    socket->setParent(this);
    // The socket reads no more than one head ahead: a client cannot fill our memory.
    socket->setReadBufferSize(MaxHeadBytes + 1);
    connect(socket, &QTcpSocket::readyRead, this, &Connection::readRequests);
    connect(socket, &QTcpSocket::bytesWritten, this, &Connection::sendMore);
    connect(socket, &QTcpSocket::disconnected, this, &Connection::ended);
    m_idle = server.m_clock.timer([this] { drop(); });
    m_idle->start(IdleTimeout);
}

void LiveTestServer::Connection::drop()
{
    m_socket->abort();
    ended();
}

void LiveTestServer::Connection::ended()
{
    if (std::exchange(m_ended, true))
        return;
    m_idle->stop();
    m_listener.forget(this);
    deleteLater();
}

void LiveTestServer::Connection::readRequests()
{
    while (!m_sending && !m_closing && !m_ended && !m_streaming) {
        m_received += m_socket->read(MaxHeadBytes + 1 - m_received.size());
        const HeadScan scan = scanRequestHead(m_received, MaxHeadBytes, MaxTargetBytes);
        switch (scan.status) {
        case HeadStatus::Incomplete: return;
        case HeadStatus::TooLarge: return refuse(431);
        case HeadStatus::TargetTooLong: return refuse(414);
        case HeadStatus::Complete: break;
        }
        RequestHead request;
        const bool parsed = parseRequestHead(m_received.left(scan.length), request);
        m_received.remove(0, scan.length);
        if (!parsed)
            return refuse(400);
        answer(request);
    }
}

void LiveTestServer::Connection::answer(const RequestHead &request)
{
    if (request.hostHeaders != 1 || !isOwnHost(request.host, m_server.m_port))
        return refuse(421);
    const QString prefix = QLatin1Char('/') + m_server.m_prefix + QLatin1Char('/');
    if (request.method == "GET" && request.path == prefix + QLatin1String(EventStreamName)) {
        // Only the server's own pages follow it; a browser names any other page's origin.
        if (!request.origin.isEmpty() &&
            !(request.origin.startsWith("http://") && isOwnHost(request.origin.mid(7), m_server.m_port)))
            return refuse(403);
        return startEventStream();
    }
    const bool reads = request.method == "GET" || request.method == "HEAD";
    if (reads && request.path == prefix + QLatin1String(FindingsName)) {
        auto findings = std::make_unique<QBuffer>();
        findings->setData(m_server.m_findings);
        m_server.m_findingsSent = m_server.m_findings;
        findings->open(QIODevice::ReadOnly);
        return send(request, std::move(findings), "application/json");
    }
    if (reads && request.path == prefix + QLatin1String(ReloadScriptName)) {
        auto script = std::make_unique<QBuffer>();
        script->setData(reloadScriptText(m_server.m_prefix));
        script->open(QIODevice::ReadOnly);
        return send(request, std::move(script), "text/javascript");
    }
    const std::optional<ServedFile> file =
        reads ? servedFile(m_server.m_folder, m_server.m_prefix, request.path) : std::nullopt;
    auto body = std::make_unique<QFile>(file ? file->path : QString());
    if (!file || !body->open(QIODevice::ReadOnly))
        return refuse(404);
    if (file->contentType.startsWith("text/html") && body->size() <= MaxScriptedPageBytes) {
        const QByteArray text = body->readAll();
        auto page = std::make_unique<QBuffer>();
        page->setData(withReloadScript(text, m_server.m_prefix));
        page->open(QIODevice::ReadOnly);
        return send(request, std::move(page), file->contentType,
                    isStrictPage(request.path.section(QLatin1Char('/'), -1), text) ? StrictPolicy : "");
    }
    send(request, std::move(body), file->contentType);
}

void LiveTestServer::Connection::send(const RequestHead &request, std::unique_ptr<QIODevice> body,
                                      const QByteArray &contentType, const QByteArray &policy)
{
    m_body = std::move(body);
    m_served = true;
    m_server.browserArrived();
    m_keepAlive = request.keepAlive;
    m_left = request.method == "GET" ? m_body->size() : 0;
    QByteArray head = statusLine(200) + "\r\nContent-Type: " + contentType +
                      "\r\nContent-Length: " + QByteArray::number(m_body->size()) +
                      // Every live test rewrites the pages; a cached copy would show the last run's menu.
                      "\r\nCache-Control: no-store\r\n" + GuardHeaders + policy;
    if (!m_keepAlive)
        head += "Connection: close\r\n";
    m_socket->write(head + "\r\n");
    m_sending = true;
    sendMore();
}

// The answer has no end: it lasts as long as the connection, and is never idle while the page
// takes what it is sent.
void LiveTestServer::Connection::startEventStream()
{
    m_served = true;
    m_streaming = true;
    m_server.browserArrived();
    m_socket->write(statusLine(200) + "\r\nContent-Type: text/event-stream\r\nCache-Control: no-store\r\n" +
                    GuardHeaders +
                    "Connection: close\r\n\r\n"
                    // A page whose stream broke comes back after a second.
                    "retry: 1000\n\n");
    sendMore();
    m_listener.eventStreamStarted();
}

void LiveTestServer::Connection::sendEvent(const QByteArray &name, const QByteArray &data)
{
    m_socket->write("event: " + name + "\ndata: " + data + "\n\n");
    sendMore();
}

void LiveTestServer::Connection::endEventStream()
{
    sendEvent("stop", "stop");
    m_closing = true;
    m_socket->disconnectFromHost();
    m_idle->start(IdleTimeout);
}

void LiveTestServer::Connection::refuse(int status)
{
    m_closing = true;
    m_socket->write(statusLine(status) + "\r\nContent-Length: 0\r\n" + GuardHeaders +
                    "Connection: close\r\n\r\n");
    m_socket->disconnectFromHost();
    m_idle->start(IdleTimeout);
}

void LiveTestServer::Connection::sendMore()
{
    if (m_streaming && !m_closing) {
        // Only a page that leaves its events untaken is idle.
        if (m_socket->bytesToWrite() > 0)
            m_idle->start(IdleTimeout);
        else
            m_idle->stop();
        return;
    }
    m_idle->start(IdleTimeout);
    while (m_sending && m_socket->bytesToWrite() < PieceSize) {
        if (m_left == 0)
            return answered();
        const QByteArray piece = m_body->read(std::min(m_left, PieceSize));
        // A file cut short while it is sent can only end the connection: its length is told.
        if (piece.isEmpty())
            return drop();
        m_left -= piece.size();
        m_socket->write(piece);
    }
}

void LiveTestServer::Connection::answered()
{
    m_sending = false;
    m_body.reset();
    if (!m_keepAlive) {
        m_closing = true;
        m_socket->disconnectFromHost();
        return;
    }
    // Pipelined requests wait in the socket; read them once this call has unwound.
    QTimer::singleShot(0, this, &Connection::readRequests);
}

LiveTestServer::LiveTestServer(QObject *parent, Clock &clock) : QObject(parent), m_clock(clock) {}

LiveTestServer::~LiveTestServer()
{
    stop();
}

bool LiveTestServer::start()
{
    if (isListening())
        return true;
    auto listener = std::make_unique<Listener>(*this);
    if (!listener->listen(QHostAddress::LocalHost, 0))
        return false;
    m_port = listener->serverPort();
    m_listener = listener.release();
    m_prefix = unguessableToken();
    return true;
}

void LiveTestServer::stop()
{
    delete std::exchange(m_listener, nullptr);
    browserArrived();
    m_port = 0;
    m_prefix.clear();
}

int LiveTestServer::eventStreamCount() const
{
    return m_listener ? m_listener->eventStreamCount() : 0;
}

void LiveTestServer::pushReload()
{
    if (!m_listener)
        return;
    for (Connection *stream : m_listener->eventStreams())
        stream->sendEvent("reload", "reload");
}

void LiveTestServer::pushChanges(const QStringList &pages)
{
    if (!m_listener)
        return;
    // The open pages show the findings they were sent.
    if (m_findings != m_findingsSent)
        return pushReload();
    // The pages' names hold no space, and the names of the folder's pages none either.
    const QByteArray names = pages.join(u' ').toUtf8();
    for (Connection *stream : m_listener->eventStreams())
        stream->sendEvent("reload", names);
}

void LiveTestServer::setFindings(const QByteArray &json)
{
    m_findings = json;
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

QString LiveTestServer::openingPage(const QString &fileName)
{
    browserArrived();
    const QUrl address = addressOf(fileName);
    const QString path = QDir(m_folder).filePath(QString::fromLatin1(ForwardingPageName));
    // A scratch name of ours, like "~index.htm"; a link there is removed, never followed.
    QFile::remove(path);
    QFile page(path);
    const QByteArray text = forwardingPageText(address);
    if (!page.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return address.toString();
    if (page.write(text) != text.size() || !page.flush()) {
        page.remove();
        return address.toString();
    }
    m_forwardingPage = path;
    return path;
}

void LiveTestServer::browserArrived()
{
    if (!m_forwardingPage.isEmpty())
        QFile::remove(std::exchange(m_forwardingPage, QString()));
}
