#include "live/LiveTestServer.h"
#include "editor/MainWindow.h"
#include "live/LiveTestFiles.h"
#include "tests/support/EventStreamClient.h"
#include "tests/support/FindControl.h"
#include "tests/support/FrameLayoutButton.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"
#include "widgets/ClickablePicture.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
struct Reply {
    int status = 0; // 0: no complete answer
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    QByteArray extra; // anything after the announced body
};

constexpr int Patience = 15000;

// Splits what a connection received into the first answer and whatever follows it. A header
// sent twice reads as one list, as HTTP has it.
Reply parse(const QByteArray &received, bool head)
{
    Reply reply;
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return reply;
    const QList<QByteArray> lines = received.left(headEnd).split('\n');
    reply.status = lines.first().split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        reply.headers.insert(name, reply.headers.contains(name) ? reply.headers[name] + ", " + value : value);
    }
    const qsizetype length = head ? 0 : reply.headers.value("content-length", "0").toLongLong();
    reply.body = received.mid(headEnd + 4, length);
    reply.extra = received.mid(headEnd + 4 + length);
    return reply;
}

bool connectTo(QTcpSocket &socket, quint16 port, const QString &host = "127.0.0.1")
{
    socket.connectToHost(host, port);
    return QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, Patience);
}

bool closedByServer(QTcpSocket &socket)
{
    return QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, Patience);
}

// One request, sent as raw bytes so that nothing on our side tidies the path; everything the
// server sends until it closes the connection is the answer and what follows it.
// "Host: 127.0.0.1" in a request names the port too, as a browser's does.
QByteArray withPort(QByteArray request, quint16 port)
{
    return request.replace("\r\nHost: 127.0.0.1\r\n",
                           "\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n");
}

Reply send(quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
    if (!connectTo(socket, port))
        return {};
    QByteArray received;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    socket.write(withPort(request, port));
    if (!closedByServer(socket))
        return {};
    received += socket.readAll();
    return parse(received, request.startsWith("HEAD "));
}

QByteArray get(const QString &path, const QByteArray &method = "GET")
{
    return method + " " + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

// A client that keeps its connection, as a browser does.
struct KeptConnection {
    QTcpSocket socket;
    QByteArray received;

    Reply ask(const QString &path)
    {
        received.clear();
        socket.write("GET " + path.toUtf8() +
                     " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(socket.peerPort()) + "\r\n\r\n");
        Reply reply;
        const auto complete = [&] {
            received += socket.readAll();
            reply = parse(received, false);
            return reply.status != 0 &&
                   reply.body.size() == reply.headers.value("content-length").toLongLong();
        };
        return QTest::qWaitFor(complete, Patience) ? reply : Reply{};
    }
};

// Connections that send nothing, as many as any local program may open.
struct IdleFlood {
    std::vector<std::unique_ptr<QTcpSocket>> sockets;

    bool open(quint16 port, int count)
    {
        for (int k = 0; k < count; ++k) {
            sockets.push_back(std::make_unique<QTcpSocket>());
            if (!connectTo(*sockets.back(), port))
                return false;
        }
        return true;
    }
    qsizetype stillOpen() const
    {
        return std::count_if(sockets.begin(), sockets.end(), [](const std::unique_ptr<QTcpSocket> &socket) {
            return socket->state() == QAbstractSocket::ConnectedState;
        });
    }
};

bool accepts(const QString &host, quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(host, port);
    const auto settled = [&] {
        return socket.state() == QAbstractSocket::ConnectedState ||
               socket.state() == QAbstractSocket::UnconnectedState;
    };
    return QTest::qWaitFor(settled, 3000) && socket.state() == QAbstractSocket::ConnectedState;
}

class LiveTestServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        site = outer.filePath("site");
        ASSERT_TRUE(QDir().mkpath(site + "/folder.htm"));
        ASSERT_TRUE(QDir().mkpath(site + "/.hidden"));
        write(site + "/~index.htm", "<html>menu</html>");
        write(site + "/~modern.htm", "<!DOCTYPE html>\r\n<html>modern</html>");
        write(site + "/modern.htm", "<!DOCTYPE html>\r\n<html>the user's</html>");
        write(site + "/old.htm", "<html>caf\xE9</html>");
        write(site + "/home.gif", "GIF89a-home");
        write(site + "/home@2x.webp", "RIFF-home");
        write(site + "/logo.svg", "<svg/>");
        write(site + "/photo.avif", "avif-photo");
        write(site + "/menu.css", "a {}");
        write(site + "/menu.js", "go()");
        write(site + "/notes.txt", "notes");
        write(site + "/.hidden/private.htm", "private");
        write(site + "/.private.htm", "private");
        write(outer.filePath("secret.htm"), "secret");
        ASSERT_TRUE(QFile::link(outer.filePath("secret.htm"), site + "/out.htm"));
        ASSERT_TRUE(QFile::link(site + "/.hidden/private.htm", site + "/in-hidden.htm"));
        ASSERT_TRUE(QFile::link(site + "/notes.txt", site + "/notes.gif"));
        server.serveFolder(site);
        ASSERT_TRUE(server.start());
        port = quint16(server.addressOf("x").port());
        prefix = server.addressOf("x").path().section('/', 1, 1);
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString under(const QString &rest) const { return "/" + prefix + "/" + rest; }

    QTemporaryDir outer;
    QString site;
    ManualClock clock;
    LiveTestServer server{nullptr, clock};
    quint16 port = 0;
    QString prefix;
};
} // namespace

// GET sends the file with its type and no caching, a page in UTF-8 with that charset and the
// reload script; HEAD the same head without a body.
TEST_F(LiveTestServerTest, ServesPagesAndPictures)
{
    EXPECT_EQ(server.addressOf("~index.htm").toString(),
              QStringLiteral("http://127.0.0.1:%1/%2/~index.htm").arg(port).arg(prefix));
    EXPECT_EQ(prefix.size(), 32);

    const struct {
        const char *file;
        const char *type;
        QByteArray body;
    } cases[] = {
        {"~index.htm", "text/html; charset=utf-8", "<html>menu</html>"},
        {"old.htm", "text/html", "<html>caf\xE9</html>"},
        {"home.gif", "image/gif", "GIF89a-home"},
        {"home@2x.webp", "image/webp", "RIFF-home"},
        {"logo.svg", "image/svg+xml", "<svg/>"},
        {"photo.avif", "image/avif", "avif-photo"},
        {"menu.css", "text/css", "a {}"},
        {"menu.js", "text/javascript", "go()"},
    };
    for (const auto &row : cases) {
        const Reply reply = send(port, get(under(row.file)));
        EXPECT_EQ(reply.status, 200) << row.file;
        EXPECT_EQ(reply.headers.value("content-type"), row.type) << row.file;
        EXPECT_EQ(reply.headers.value("cache-control"), "no-store") << row.file;
        const bool page = QByteArray(row.type).startsWith("text/html");
        EXPECT_EQ(reply.body, page ? withReloadScript(row.body, prefix) : row.body) << row.file;
        EXPECT_TRUE(reply.extra.isEmpty()) << row.file;
    }

    // The live test's modern pages go under the strict policy as well; the reload script they
    // load comes from under the prefix, whatever the folder holds.
    const struct {
        const char *file;
        const char *policy;
    } policies[] = {
        {"~index.htm", "frame-ancestors 'self'"},
        {"~modern.htm", "frame-ancestors 'self', default-src 'self'"},
        {"modern.htm", "frame-ancestors 'self'"},
        {"menu.css", "frame-ancestors 'self'"},
    };
    for (const auto &row : policies)
        EXPECT_EQ(send(port, get(under(row.file))).headers.value("content-security-policy"), row.policy)
            << row.file;
    write(site + "/~live.js", "the folder's own");
    const Reply script = send(port, get(under(ReloadScriptName)));
    EXPECT_EQ(script.status, 200);
    EXPECT_EQ(script.headers.value("content-type"), "text/javascript");
    EXPECT_EQ(script.body, reloadScriptText(prefix));

    const Reply head = send(port, get(under("~index.htm"), "HEAD"));
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.headers.value("content-type"), "text/html; charset=utf-8");
    EXPECT_EQ(head.headers.value("content-length").toLongLong(),
              withReloadScript("<html>menu</html>", prefix).size());
    EXPECT_TRUE(head.extra.isEmpty()) << head.extra.toStdString();
}

// Only a Host that names the server itself on its port is answered, 421 otherwise: a name an
// attacker points at 127.0.0.1 would make the pages its own. The event stream goes to no other
// origin than the server's own. Every answer carries the guard headers.
TEST_F(LiveTestServerTest, AnswersOnlyItsOwnHostAndOrigin)
{
    const QByteArray own = "127.0.0.1:" + QByteArray::number(port);
    const QByteArray other = "127.0.0.1:" + QByteArray::number(port == 1 ? 2 : port - 1);
    const auto request = [&](const QString &path, const QByteArrayList &headers) {
        QByteArray text = "GET " + path.toUtf8() + " HTTP/1.1\r\n";
        for (const QByteArray &header : headers)
            text += header + "\r\n";
        return text + "Connection: close\r\n\r\n";
    };
    const struct {
        QByteArrayList headers;
        int page;   // status of ~index.htm
        int stream; // status of the event stream
    } cases[] = {
        {{"Host: " + own}, 200, 200},
        {{"Host: localhost:" + QByteArray::number(port)}, 200, 200},
        {{"Host: LOCALHOST:" + QByteArray::number(port)}, 200, 200},
        {{"Host: [::1]:" + QByteArray::number(port)}, 200, 200},
        {{"Host: " + own, "Origin: http://" + own}, 200, 200},
        {{"Host: " + own, "Origin: http://localhost:" + QByteArray::number(port)}, 200, 200},
        {{"Host: " + own, "Origin: http://evil.example"}, 200, 403},
        {{"Host: " + own, "Origin: https://" + own}, 200, 403},
        {{"Host: " + own, "Origin: http://" + other}, 200, 403},
        {{"Host: " + own, "Origin: null"}, 200, 403},
        {{"Host: evil.example:" + QByteArray::number(port)}, 421, 421},
        {{"Host: evil.example"}, 421, 421},
        {{"Host: localhost"}, 421, 421},
        {{"Host: " + other}, 421, 421},
        {{"Host: 127.0.0.1.evil.example:" + QByteArray::number(port)}, 421, 421},
        {{"Host: " + own, "Host: evil.example"}, 421, 421},
        {{}, 421, 421},
    };
    for (const auto &row : cases) {
        const std::string trace = row.headers.join(", ").toStdString();
        const Reply page = send(port, request(under("~index.htm"), row.headers));
        EXPECT_EQ(page.status, row.page) << trace;
        EXPECT_EQ(page.body.contains("menu"), row.page == 200) << trace;
        for (const auto &[name, value] : {std::pair{"referrer-policy", "no-referrer"},
                                          {"x-content-type-options", "nosniff"},
                                          {"cross-origin-resource-policy", "same-origin"},
                                          {"content-security-policy", "frame-ancestors 'self'"}})
            EXPECT_EQ(page.headers.value(name), value) << trace << " " << name;

        QTcpSocket stream;
        ASSERT_TRUE(connectTo(stream, port));
        stream.write(request(under(EventStreamName), row.headers));
        QByteArray received;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (received += stream.readAll()).contains("\r\n\r\n"); }, Patience))
            << trace;
        EXPECT_TRUE(received.startsWith("HTTP/1.1 " + QByteArray::number(row.stream) + " ")) << trace;
        EXPECT_EQ(received.contains("Content-Security-Policy: frame-ancestors 'self'\r\n"), true) << trace;
    }
}

// Everything but reading a page of the folder under the prefix gets 404 and nothing of the file.
TEST_F(LiveTestServerTest, RefusesEverythingElse)
{
    const QByteArray notFound[] = {
        get(under("../secret.htm")),
        get(under("%2e%2e/secret.htm")),
        get(under("%2E%2E%2Fsecret.htm")),
        get(under("folder.htm/..%2f..%2fsecret.htm")),
        // A way that stays inside the folder is refused all the same: no name may start with a dot.
        get(under("folder.htm/../~index.htm")),
        get(under("./~index.htm")),
        get(under("out.htm")),
        get(under("folder.htm")),
        get(under("notes.txt")),
        get(under("notes.gif")),
        get(under(".hidden/private.htm")),
        get(under("%2Ehidden/private.htm")),
        get(under(".private.htm")),
        get(under("in-hidden.htm")),
        get(under("missing.htm")),
        get(under(outer.filePath("secret.htm").mid(1))),
        get("/~index.htm"),
        get("/" + QString(prefix).replace(0, 1, prefix[0] == 'a' ? "b" : "a") + "/~index.htm"),
        get("/" + prefix + "~index.htm"),
        "POST " + under("~index.htm").toUtf8() +
            " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 3\r\n\r\nabc",
        "PUT " + under("~index.htm").toUtf8() +
            " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 3\r\n\r\nabc",
        get(under("~index.htm"), "DELETE"),
        get(under("~index.htm"), "OPTIONS"),
        get(under("~index.htm"), "PATCH"),
        get(under("~index.htm"), "TRACE"),
    };
    for (const QByteArray &request : notFound) {
        const Reply reply = send(port, request);
        EXPECT_EQ(reply.status, 404) << request.toStdString();
        EXPECT_FALSE(reply.body.contains("secret") || reply.body.contains("menu") ||
                     reply.body.contains("private"))
            << request.toStdString();
    }
    EXPECT_EQ(send(port, "GET " + under("~index.htm").toUtf8() + "\r\n\r\n").status, 400);
    QFile page(site + "/~index.htm");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), "<html>menu</html>");
}

// A request head or a URL past its limit is answered 431 or 414 and the connection dropped,
// however long the client would go on; one just within the limits is read.
TEST_F(LiveTestServerTest, LongHeadsAndUrlsAreRefused)
{
    const QByteArray longName(LiveTestServer::MaxTargetBytes, 'a');
    const QByteArray header = "X-Filler: " + QByteArray(LiveTestServer::MaxHeadBytes, 'x') + "\r\n";
    const QByteArray endless =
        "GET " + under("~index.htm").toUtf8() + " HTTP/1.1\r\nX: " + QByteArray(1 << 20, 'x');
    const struct {
        QByteArray request;
        int status;
    } cases[] = {
        {get("/" + longName), 414},
        {"GET /" + longName + QByteArray(1 << 20, 'a'), 414},
        {get(QString::fromLatin1(longName.chopped(1)).prepend('/')), 404},
        {"GET " + under("~index.htm").toUtf8() + " HTTP/1.1\r\n" + header + "\r\n", 431},
        {endless, 431},
        {"GET " + under("~index.htm").toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Filler: " +
             QByteArray(LiveTestServer::MaxHeadBytes - 200, 'x') + "\r\nConnection: close\r\n\r\n",
         200},
    };
    for (const auto &row : cases) {
        const Reply reply = send(port, row.request);
        EXPECT_EQ(reply.status, row.status) << row.request.left(80).toStdString();
    }
}

// Connections that send no whole request, or idle after one, are closed; the server goes on.
TEST_F(LiveTestServerTest, IdleConnectionsAreClosed)
{
    QTcpSocket silent, partial;
    KeptConnection kept;
    ASSERT_TRUE(connectTo(silent, port));
    ASSERT_TRUE(connectTo(partial, port));
    ASSERT_TRUE(connectTo(kept.socket, port));
    partial.write("GET " + under("~index.htm").toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    EXPECT_EQ(kept.ask(under("~index.htm")).status, 200);

    // Just before the timeout every connection stands: a request's round trip shows the server
    // has had its turn.
    clock.advance(LiveTestServer::IdleTimeout - std::chrono::milliseconds(1));
    EXPECT_EQ(send(port, get(under("~index.htm"))).status, 200);
    EXPECT_EQ(silent.state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(kept.socket.state(), QAbstractSocket::ConnectedState);
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(closedByServer(silent));
    EXPECT_TRUE(closedByServer(partial));
    EXPECT_TRUE(closedByServer(kept.socket));
    EXPECT_EQ(send(port, get(under("~index.htm"))).status, 200);
}

// Connections a browser keeps open between requests make room, the oldest first, for a new tab's
// event stream once the limit is reached.
TEST_F(LiveTestServerTest, KeptConnectionsMakeRoomForANewStream)
{
    std::vector<std::unique_ptr<KeptConnection>> kept;
    for (int k = 0; k < LiveTestServer::MaxConnections; ++k) {
        kept.push_back(std::make_unique<KeptConnection>());
        ASSERT_TRUE(connectTo(kept.back()->socket, port));
        ASSERT_EQ(kept.back()->ask(under("~index.htm")).status, 200) << k;
    }
    EventStreamClient page;
    ASSERT_TRUE(page.open(port, under(EventStreamName)));
    EXPECT_TRUE(page.received.startsWith("HTTP/1.1 200 "));
    EXPECT_TRUE(closedByServer(kept.front()->socket));
    EXPECT_EQ(kept.back()->ask(under("home.gif")).body, "GIF89a-home");
}

// However many idle connections any program opens, the server holds a few at most, and the
// browser's connections, which have been sent a page, keep theirs; a new one gets through.
TEST_F(LiveTestServerTest, ConnectionLimitKeepsTheBrowsersOwn)
{
    KeptConnection browser;
    ASSERT_TRUE(connectTo(browser.socket, port));
    ASSERT_EQ(browser.ask(under("~index.htm")).status, 200);

    IdleFlood idle;
    ASSERT_TRUE(idle.open(port, 3 * LiveTestServer::MaxConnections));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return idle.stillOpen() <= LiveTestServer::MaxConnections - 1; }, Patience))
        << idle.stillOpen();

    EXPECT_EQ(browser.ask(under("home.gif")).body, "GIF89a-home");
    EXPECT_EQ(send(port, get(under("~index.htm"))).status, 200);
}

// A page under the prefix opens the event stream, which stays open and carries one "reload" per
// push; the stream elsewhere, or asked otherwise, is not found.
TEST_F(LiveTestServerTest, EventStreamTellsPagesToReload)
{
    const QByteArray notFound[] = {
        get("/" + QString(EventStreamName)),
        get("/" + QString(prefix).replace(0, 1, prefix[0] == 'a' ? "b" : "a") + "/" + EventStreamName),
        get(under(EventStreamName), "HEAD"),
        get(under(EventStreamName), "POST"),
        get(under(QString(EventStreamName) + "/more")),
        get(under(QString(EventStreamName) + ".htm")),
    };
    for (const QByteArray &request : notFound)
        EXPECT_EQ(send(port, request).status, 404) << request.toStdString();
    EXPECT_EQ(server.eventStreamCount(), 0);

    QSignalSpy counts(&server, &LiveTestServer::eventStreamsChanged);
    auto stream = std::make_unique<EventStreamClient>();
    ASSERT_TRUE(stream->open(port, under(EventStreamName)));
    const Reply head = parse(stream->received, true);
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.headers.value("content-type"), "text/event-stream");
    EXPECT_EQ(head.headers.value("cache-control"), "no-store");
    EXPECT_FALSE(head.headers.contains("content-length"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.eventStreamCount() == 1; }, Patience));

    server.pushReload();
    server.pushReload();
    ASSERT_TRUE(stream->waitForEvents("reload", 2));
    EXPECT_TRUE(stream->received.endsWith("event: reload\ndata: reload\n\n"));
    EXPECT_TRUE(stream->isOpen());

    stream.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.eventStreamCount() == 0; }, Patience));
    ASSERT_GE(counts.count(), 2);
    EXPECT_EQ(counts.first().first().toInt(), 1);
    EXPECT_EQ(counts.last().first().toInt(), 0);
}

// An event stream that takes its events is never idle, and it is no room to make when every
// connection is taken: the idle ones that came after it go, it stays and still carries pushes.
TEST_F(LiveTestServerTest, EventStreamOutlastsIdleConnectionsAndTheLimit)
{
    ASSERT_EQ(send(port, get(under("~index.htm"))).status, 200);
    EventStreamClient stream;
    ASSERT_TRUE(stream.open(port, under(EventStreamName)));

    QTcpSocket silent;
    ASSERT_TRUE(connectTo(silent, port));
    ASSERT_EQ(send(port, get(under("~index.htm"))).status, 200);
    clock.advance(LiveTestServer::IdleTimeout);
    EXPECT_TRUE(closedByServer(silent));
    EXPECT_TRUE(stream.isOpen());

    IdleFlood idle;
    ASSERT_TRUE(idle.open(port, 3 * LiveTestServer::MaxConnections));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return idle.stillOpen() <= LiveTestServer::MaxConnections - 1; }, Patience))
        << idle.stillOpen();
    EXPECT_TRUE(stream.isOpen());
    server.pushReload();
    EXPECT_TRUE(stream.waitForEvents("reload", 1));
    EXPECT_EQ(server.eventStreamCount(), 1);
}

// One page too many: the oldest stream is told to stop, so that it does not come back, and
// closed; the others go on.
TEST_F(LiveTestServerTest, TooManyEventStreamsStopTheOldest)
{
    std::vector<std::unique_ptr<EventStreamClient>> streams;
    for (int k = 0; k <= LiveTestServer::MaxEventStreams; ++k) {
        streams.push_back(std::make_unique<EventStreamClient>());
        ASSERT_TRUE(streams.back()->open(port, under(EventStreamName))) << k;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return server.eventStreamCount() == std::min(k + 1, LiveTestServer::MaxEventStreams); },
            Patience))
            << k;
    }
    EXPECT_TRUE(streams.front()->waitForEvents("stop", 1));
    EXPECT_TRUE(closedByServer(streams.front()->socket));

    server.pushReload();
    for (std::size_t k = 1; k < streams.size(); ++k) {
        EXPECT_TRUE(streams[k]->waitForEvents("reload", 1)) << k;
        EXPECT_EQ(streams[k]->events("stop"), 0) << k;
    }
    EXPECT_EQ(streams.front()->events("reload"), 0);
}

// Out of file descriptors, the server waits instead of spinning on the connection it cannot
// take, and takes it once descriptors are free again.
TEST_F(LiveTestServerTest, RunningOutOfFileDescriptors)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers check memory through pipes of their own, which a full table refuses";
#endif
    auto *listener = server.findChild<QTcpServer *>();
    ASSERT_TRUE(listener);
    QSignalSpy acceptErrors(listener, &QTcpServer::acceptError);

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit previous = limit;
    std::vector<int> held;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 4096);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    const int any = open("/dev/null", O_RDONLY);
    ASSERT_GE(any, 0);
    held.push_back(any);
    for (int descriptor; (descriptor = dup(any)) >= 0;)
        held.push_back(descriptor);
    ASSERT_FALSE(held.empty());
    // One left: the client's end of the connection; the server's end finds none.
    close(held.back());
    held.pop_back();

    QTcpSocket client;
    QByteArray received;
    QObject::connect(&client, &QTcpSocket::readyRead, [&] { received += client.readAll(); });
    client.connectToHost("127.0.0.1", port);
    ASSERT_TRUE(acceptErrors.wait(Patience));
    client.write(withPort(get(under("~index.htm")), port));
    for (int pass = 0; pass < 10000; ++pass)
        QCoreApplication::processEvents();
    EXPECT_LE(acceptErrors.count(), 3) << "tried again at once, again and again";

    for (int descriptor : held)
        close(descriptor);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &previous), 0);
    EXPECT_TRUE(closedByServer(client));
    EXPECT_EQ(parse(received + client.readAll(), false).body, withReloadScript("<html>menu</html>", prefix));
}

// The server listens on the loopback address 127.0.0.1 alone, and stops for good when told to.
TEST_F(LiveTestServerTest, LoopbackOnlyAndStops)
{
    QStringList others{"127.0.0.2"};
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
            others << address.toString();
    }
    for (const QString &address : others)
        EXPECT_FALSE(accepts(address, port)) << address.toStdString();
    server.stop();
    EXPECT_FALSE(server.isListening());
    EXPECT_FALSE(accepts("127.0.0.1", port));

    ASSERT_TRUE(server.start());
    EXPECT_NE(server.addressOf("x").path().section('/', 1, 1), prefix);
}

// In every layout the live test opens a page beside its pages that only its owner can read and
// that forwards to the served page; the page goes once the browser has come, and the server
// when the window closes.
TEST(LiveTestThroughTheWindow, OpensTheServedPage)
{
    QTemporaryDir dir;
    CurrentDirectoryGuard guard(dir.path());
    ScriptedDesktopServices services;
    MainWindow window(services, TestFolders::binaryDir() + "/");
    const QRegularExpression forwarding("url=(http://127\\.0\\.0\\.1:\\d+/[0-9a-f]{32}/~index\\.htm)\"");
    for (FrameLayout layout :
         {FrameLayout::NoFrames, FrameLayout::TwoFrames, FrameLayout::ThreeFrames, FrameLayout::FourFrames}) {
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        findControl<QPushButton>(&window, frameLayoutButton(layout))->click();
        QTest::mouseClick(findControl<ClickablePicture>(&window, "Img_Clipboard"), Qt::LeftButton);

        ASSERT_FALSE(services.openedItems().isEmpty());
        const QString opened = services.openedItems().last();
        EXPECT_EQ(opened, folder.filePath(ForwardingPageName));
        struct stat status {
        };
        ASSERT_EQ(stat(QFile::encodeName(opened).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600);
        QFile page(opened);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch match = forwarding.match(QString::fromUtf8(page.readAll()));
        ASSERT_TRUE(match.hasMatch());
        const QUrl address(match.captured(1));

        QFile written(folder.filePath("~index.htm"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const Reply reply = send(quint16(address.port()), get(address.path()));
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, withReloadScript(written.readAll(), address.path().section('/', 1, 1)));
        EXPECT_FALSE(QFile::exists(opened));
        if (layout != FrameLayout::NoFrames) {
            const QString contents = address.path().replace("~index.htm", "~contents.htm");
            EXPECT_EQ(send(quint16(address.port()), get(contents)).status, 200);
        }
    }
    QDir::setCurrent(dir.path());
    QTest::mouseClick(findControl<ClickablePicture>(&window, "Img_Clipboard"), Qt::LeftButton);
    const QString unvisited = services.openedItems().last();
    ASSERT_TRUE(QFile::exists(unvisited));
    const quint16 port = quint16(window.findChild<QTcpServer *>()->serverPort());
    window.show();
    window.close();
    EXPECT_FALSE(accepts("127.0.0.1", port));
    EXPECT_FALSE(QFile::exists(unvisited));
}
