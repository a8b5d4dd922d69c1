#pragma once

#include <QTcpSocket>
#include <QTest>

// A page's side of the live-test server's event stream: the answer's head, then the events as
// they come. Tests that use it link Qt6::Network.
struct EventStreamClient {
    static constexpr int Patience = 15000;

    QTcpSocket socket;
    QByteArray received;

    // Opens the stream at path, such as "/<prefix>/~events", and waits for the answer's head.
    bool open(quint16 port, const QString &path)
    {
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, Patience))
            return false;
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { received += socket.readAll(); });
        socket.write("GET " + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                     "\r\nAccept: text/event-stream\r\n\r\n");
        return QTest::qWaitFor([this] { return received.contains("\r\n\r\n"); }, Patience);
    }
    int events(const QByteArray &name) const { return int(received.count("event: " + name + "\n")); }
    bool waitForEvents(const QByteArray &name, int count)
    {
        return QTest::qWaitFor([&] { return events(name) >= count; }, Patience);
    }
    bool isOpen() const { return socket.state() == QAbstractSocket::ConnectedState; }
};
