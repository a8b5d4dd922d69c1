#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

// Serves the live test's folder over HTTP on 127.0.0.1: browsers let the frames of a menu
// script each other only when the pages come from one web origin, never from file://.
// Read-only, GET and HEAD only, under an unguessable path prefix; anything else gets 404.
// It runs on the user-interface thread and stops when its owner gets its close event.
class LiveTestServer : public QObject
{
    Q_OBJECT
public:
    explicit LiveTestServer(QObject *owner);
    ~LiveTestServer() override;

    // Listens on a free port unless it does already; false when it cannot.
    bool start();
    void stop();
    bool isListening() const { return m_port != 0; }

    void serveFolder(const QString &folder) { m_folder = folder; }

    // "http://127.0.0.1:PORT/<prefix>/" followed by the file's name.
    QUrl addressOf(const QString &fileName) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class HttpServer;
    std::unique_ptr<HttpServer> m_http;
    QString m_folder;
    QString m_prefix;
    quint16 m_port = 0;
};
