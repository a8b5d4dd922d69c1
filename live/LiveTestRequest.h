#pragma once

#include <QByteArray>
#include <QString>

// What the start of a connection's bytes holds: a whole request head, or not yet, or one the
// live-test server refuses before it is whole.
enum class HeadStatus {
    Incomplete,
    Complete,
    TooLarge,     // 431: the head runs past its limit
    TargetTooLong // 414: the request line's URL runs past its limit
};

struct HeadScan {
    HeadStatus status = HeadStatus::Incomplete;
    qsizetype length = 0; // when complete: the head's bytes, its blank line included
};

// Looks for the end of the first request head in received (an empty line, CR LF or LF).
HeadScan scanRequestHead(const QByteArray &received, qsizetype maxHead, qsizetype maxTarget);

struct RequestHead {
    QByteArray method;
    QString path;           // the URL's path, percent-decoded; empty for a URL that is no path
    bool keepAlive = false; // HTTP/1.1, no "Connection: close" and no body announced
    QByteArray host;        // the Host header's value; empty without one
    QByteArray origin;      // the Origin header's value; empty without one
    int hostHeaders = 0;    // two Host headers are one too many
};

// Whether host names the server itself on port: "127.0.0.1:PORT", "localhost:PORT" or
// "[::1]:PORT". Any other name may be one an attacker's address points at 127.0.0.1 (DNS
// rebinding), which the browser would then take for the page's own origin.
bool isOwnHost(const QByteArray &host, quint16 port);

// The request line and the headers that matter; false when head is no HTTP/1.x request.
bool parseRequestHead(const QByteArray &head, RequestHead &request);

// "HTTP/1.1 404 Not Found" and so on, for the statuses the server sends, and the headers that go
// with every answer: no referrer leaves the pages, no type is guessed, and no other site may
// frame or embed them.
inline constexpr char GuardHeaders[] = "Referrer-Policy: no-referrer\r\nX-Content-Type-Options: nosniff\r\n"
                                       "Cross-Origin-Resource-Policy: same-origin\r\n"
                                       "Content-Security-Policy: frame-ancestors 'self'\r\n";
QByteArray statusLine(int status);
