/*
 * Drives the live test server over real TCP connections, and then through the main window that
 * starts it. The helper get builds a request as text, send delivers it and cuts the answer into a
 * Reply, and accepts tells only whether a port takes connections. Client and server share one
 * thread, so the helpers wait with qWaitFor, which keeps the event loop turning. The fixture lays
 * out a folder to serve with a file beside it that must stay out of reach, and reads the port and
 * path prefix from the address the server gives. The last test reads the same facts from the
 * address the window opened.
 */
#include "generator/LiveTestServer.h"
#include "editor/JSRoll.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QPushButton>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// Header names are stored in lower case and values trimmed, so lookups must use lower case. A
// status of 0 matches no expected code, so a timeout fails the test that asked.
struct Reply {
    int status = 0; // 0: no complete answer
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    QByteArray extra; // anything after the announced body
};

// One request, sent as raw bytes so that nothing on our side tidies the path, answered while
// the test spins the event loop the server runs on.
Reply send(quint16 port, const QByteArray &request, const QByteArray &host = "127.0.0.1")
{
    QTcpSocket socket;
    socket.connectToHost(QString::fromLatin1(host), port);
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 3000))
        return {};
    socket.write(request);
    QByteArray received;
    Reply reply;
    // An answer to HEAD may announce the length of a body it doesn't carry, so the length must not
    // be waited for.
    const bool head = request.startsWith("HEAD ");
    // Runs again at each poll: it adds what has arrived and parses the head afresh from the start,
    // so an answer split over several reads still comes out whole.
    const auto complete = [&] {
        received += socket.readAll();
        const qsizetype headEnd = received.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return false;
        // Splitting at the line feed leaves a carriage return on each line, which trimmed removes
        // from the values. From "HTTP/1.1 404 Not Found" the second word gives 404.
        const QList<QByteArray> lines = received.left(headEnd).split('\n');
        reply.status = lines.first().split(' ').value(1).toInt();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            reply.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = head ? 0 : reply.headers.value("content-length", "0").toLongLong();
        // The 4 is the blank line's "\r\n\r\n": with the head ending at 100 and a length of 17,
        // the answer is complete at 121 bytes.
        return received.size() >= headEnd + 4 + length;
    };
    // The head may already have filled in a status here, so a fresh Reply is returned to keep 0
    // for a body cut short.
    if (!QTest::qWaitFor(complete, 3000))
        return {};
    if (head) {
        QTest::qWait(50); // a body sent after all would arrive now
        received += socket.readAll();
    }
    const qsizetype bodyStart = received.indexOf("\r\n\r\n") + 4;
    const qsizetype length = reply.headers.value("content-length", "0").toLongLong();
    reply.body = received.mid(bodyStart, head ? 0 : length);
    // For HEAD the body counts as empty, so a body sent by mistake lands in extra, where the test
    // looks for it.
    reply.extra = received.mid(bodyStart + (head ? 0 : length));
    return reply;
}

// The path goes in as it stands, with "../" and "%2e" neither resolved nor encoded.
QByteArray get(const QString &path, const QByteArray &method = "GET")
{
    return method + " " + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

bool accepts(const QString &host, quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(host, port);
    // A refused connection falls back to the unconnected state, so waiting for either end avoids
    // sitting out the full 3 seconds. A timeout counts as not accepted.
    const auto settled = [&] {
        return socket.state() == QAbstractSocket::ConnectedState ||
               socket.state() == QAbstractSocket::UnconnectedState;
    };
    return QTest::qWaitFor(settled, 3000) && socket.state() == QAbstractSocket::ConnectedState;
}

class LiveTestServerTest : public ::testing::Test
{
protected:
    // The secret lies one level above the served folder, so a path that climbs out would find a
    // real file. The folder named like a page and the link named like a page each have a permitted
    // ending but must still be refused.
    void SetUp() override
    {
        site = outer.filePath("site");
        ASSERT_TRUE(QDir().mkpath(site + "/folder.htm"));
        write(site + "/~index.htm", "<html>menu</html>");
        write(site + "/home.gif", "GIF89a-home");
        write(site + "/notes.txt", "notes");
        write(outer.filePath("secret.htm"), "secret");
        ASSERT_TRUE(QFile::link(outer.filePath("secret.htm"), site + "/out.htm"));
        server.serveFolder(site);
        ASSERT_TRUE(server.start());
        port = quint16(server.addressOf("x").port());
        // The path is "/prefix/x": section 0 is the empty text before the first slash, so section
        // 1 is the prefix.
        prefix = server.addressOf("x").path().section('/', 1, 1);
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString under(const QString &rest) const { return "/" + prefix + "/" + rest; }

    // Declared before the server, so it is destroyed after it and the folder outlasts the server.
    QTemporaryDir outer;
    QString site;
    LiveTestServer server{nullptr};
    quint16 port = 0;
    QString prefix;
};
} // namespace

// GET sends the file with its type and no caching; HEAD the same head without a body.
TEST_F(LiveTestServerTest, ServesPagesAndPictures)
{
    EXPECT_EQ(server.addressOf("~index.htm").toString(),
              QStringLiteral("http://127.0.0.1:%1/%2/~index.htm").arg(port).arg(prefix));
    EXPECT_EQ(prefix.size(), 32);

    const Reply page = send(port, get(under("~index.htm")));
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.headers.value("content-type"), "text/html");
    EXPECT_EQ(page.headers.value("cache-control"), "no-store");
    EXPECT_EQ(page.body, "<html>menu</html>");

    const Reply picture = send(port, get(under("home.gif")));
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.headers.value("content-type"), "image/gif");
    EXPECT_EQ(picture.body, "GIF89a-home");

    const Reply head = send(port, get(under("~index.htm"), "HEAD"));
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.headers.value("content-type"), "text/html");
    // The 17 bytes of "<html>menu</html>": 6 + 4 + 7.
    EXPECT_EQ(head.headers.value("content-length"), "17");
    EXPECT_TRUE(head.body.isEmpty());
    EXPECT_TRUE(head.extra.isEmpty()) << head.extra.toStdString();
}

// Everything but reading a page of the folder under the prefix gets 404 and nothing of the file.
TEST_F(LiveTestServerTest, RefusesEverythingElse)
{
    // In turn: climbing out, plainly and with encoded dots and slashes; a link, a folder, a file
    // of another type, a missing page and an absolute path; then the prefix left out, wrong in its
    // first character, or run into the name; last, other methods on a page that exists.
    const QByteArray notFound[] = {
        get(under("../secret.htm")),
        get(under("%2e%2e/secret.htm")),
        get(under("%2E%2E%2Fsecret.htm")),
        get(under("folder.htm/..%2f..%2fsecret.htm")),
        get(under("out.htm")),
        get(under("folder.htm")),
        get(under("notes.txt")),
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
        // Several requests have "secret" in their path, so an error page that repeated the path
        // would fail here too.
        EXPECT_FALSE(reply.body.contains("secret") || reply.body.contains("menu")) << request.toStdString();
    }
    // PUT and DELETE named this page, so it must still be there unchanged.
    QFile page(site + "/~index.htm");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), "<html>menu</html>");
}

// The server listens on the loopback address alone, and stops for good when told to.
TEST_F(LiveTestServerTest, LoopbackOnlyAndStops)
{
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
            EXPECT_FALSE(accepts(address.toString(), port)) << address.toString().toStdString();
    }
    server.stop();
    EXPECT_FALSE(server.isListening());
    EXPECT_FALSE(accepts("127.0.0.1", port));

    // A restart draws a new prefix, so addresses from before the stop no longer match.
    ASSERT_TRUE(server.start());
    EXPECT_NE(server.addressOf("x").path().section('/', 1, 1), prefix);
}

// In every layout the live test opens its page on the server, which serves the folder the
// pages were written to; closing the window stops the server.
TEST(LiveTestThroughTheWindow, OpensTheServedPage)
{
    QTemporaryDir dir;
    CurrentDirectoryGuard guard(dir.path());
    ScriptedDesktopServices services;
    JSRoll window(services, TestFolders::binaryDir() + "/");
    for (FrameLayout layout :
         {FrameLayout::NoFrames, FrameLayout::TwoFrames, FrameLayout::ThreeFrames, FrameLayout::FourFrames}) {
        // A new folder for each layout, so a page found in it can't be left from the layout
        // before.
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        window.setFrameLayout(layout);
        // The button names no picture of the folder: the run goes on past its findings.
        services.answerFindings({FindingsAnswer::Choice::WriteAnyway});
        window.Img_Clipboard_Click();

        ASSERT_FALSE(services.openedItems().isEmpty());
        const QUrl opened(services.openedItems().last());
        EXPECT_EQ(opened.scheme(), "http");
        EXPECT_EQ(opened.host(), "127.0.0.1");
        EXPECT_TRUE(opened.path().endsWith("/~index.htm")) << opened.toString().toStdString();

        QFile written(folder.filePath("~index.htm"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const Reply reply = send(quint16(opened.port()), get(opened.path()));
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, written.readAll());
        // The layouts with frames also need contents.htm, asked for under the same prefix as the
        // opened page.
        if (layout != FrameLayout::NoFrames) {
            const QString contents = opened.path().replace("~index.htm", "contents.htm");
            EXPECT_EQ(send(quint16(opened.port()), get(contents)).status, 200);
        }
    }
    const quint16 port = quint16(QUrl(services.openedItems().last()).port());
    window.show();
    window.close();
    EXPECT_FALSE(accepts("127.0.0.1", port));
}
