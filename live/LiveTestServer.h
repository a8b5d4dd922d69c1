#pragma once

#include "files/Clock.h"
#include "live/LiveTestServing.h"

#include <QObject>
#include <QString>
#include <QUrl>

// Serves the live test's folder over HTTP on 127.0.0.1: browsers let the frames of a menu
// script each other only when the pages come from one web origin, never from file://.
// Read-only, GET and HEAD only, under an unguessable path prefix; anything else is refused.
// The pages it sends follow an event stream of its own, and reload when told to.
// It runs on the user-interface thread and stops when told to or deleted. Any
// local program can connect, so it guards itself: see the limits below.
class LiveTestServer : public QObject, public LiveTestServing
{
    Q_OBJECT
public:
    // Connections open at once; when full, the one that has waited longest without being sent
    // a file or the event stream makes room (the browser's own have been sent one). A browser
    // keeps six to a host, so several browsers' tabs, each loading its frames, fit: a tab's
    // requests on their way are never the ones that make room.
    static constexpr int MaxConnections = 64;
    // Pages following the event stream at once; when one more comes, the oldest is told to stop.
    // A browser opens six connections to a host at most, and each stream holds one for good.
    static constexpr int MaxEventStreams = 4;
    // A connection is closed that sends no whole request, or takes no part of its answer (an
    // event stream: of the events it was sent), for this long.
    static constexpr std::chrono::milliseconds IdleTimeout{5000};
    // A longer request head is answered 431, a longer URL 414, and the connection dropped.
    static constexpr qsizetype MaxHeadBytes = 8 * 1024;
    static constexpr qsizetype MaxTargetBytes = 4 * 1024;
    // Out of file descriptors, the server stops accepting for this long instead of trying at once.
    static constexpr int AcceptRetryMs = 500;

    // The idle timeouts take their time from clock.
    explicit LiveTestServer(QObject *parent = nullptr, Clock &clock = systemClock());
    ~LiveTestServer() override;

    // Listens on a free port unless it does already; false when it cannot.
    bool start() override;
    void stop() override;
    bool isListening() const { return m_port != 0; }

    void serveFolder(const QString &folder) override { m_folder = folder; }
    const QString &servedFolder() const override { return m_folder; }

    // "http://127.0.0.1:PORT/<prefix>/" followed by the file's name.
    QUrl addressOf(const QString &fileName) const;

    // What the browser is to open for a file of the served folder: a page beside it that only
    // its owner can read and that forwards to addressOf(fileName), so that the prefix never
    // stands on the browser's command line, where every local user can read it. The page goes
    // once the browser has come, or when the server stops. The address itself when the page
    // cannot be written.
    QString openingPage(const QString &fileName) override;

    // The pages that follow the event stream now.
    int eventStreamCount() const override;
    // Tells every page that follows the event stream to reload, frames and all.
    void pushReload() override;
    void pushChanges(const QStringList &pages) override;
    void setFindings(const QByteArray &json) override;
    void whenEventStreamsChange(QObject *context, std::function<void(int count)> changed) override
    {
        connect(this, &LiveTestServer::eventStreamsChanged, context, std::move(changed));
    }

signals:
    void eventStreamsChanged(int count);

private:
    class Connection;
    class Listener;
    void browserArrived();

    Clock &m_clock;
    Listener *m_listener = nullptr; // a child, with the connections under it
    QString m_folder;
    QString m_prefix;
    QString m_forwardingPage;
    QByteArray m_findings = "[]";
    QByteArray m_findingsSent = "[]"; // what the open pages show
    quint16 m_port = 0;
};
