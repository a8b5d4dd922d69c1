/*
 * Checks the request-reading functions on plain byte arrays, with no socket or server involved.
 * scanRequestHead gets the bytes received so far and says whether a whole head is there and how
 * long it is. parseRequestHead then turns a complete head into method, path and keepAlive, and
 * statusLine gives an answer's first line. Each test walks a table whose failures print the bytes
 * of their row.
 */
#include "live/LiveTestRequest.h"

#include <gtest/gtest.h>

// A head ends at its first empty line; past the limits it is refused before it ends, a long
// URL as such even while its request line is still coming.
TEST(LiveTestRequest, HeadsAndTheirLimits)
{
    // In the rows with an X header, 17 bytes of request line, 3 of "X: " and 4 of line ends leave
    // 40 for the value: 40 gives exactly 64 and passes, 41 is refused.
    constexpr qsizetype MaxHead = 64;
    constexpr qsizetype MaxTarget = 16;
    // With the slash before them these 15 bytes make a target of 16, the longest accepted; one
    // more "a" is too long.
    const QByteArray atTheLimit(15, 'a');
    const struct {
        QByteArray received;
        HeadStatus status;
        // Counts the closing empty line but not what follows, so "GET /b" after the first head
        // stays out of the 28; 0 unless Complete.
        qsizetype length;
    } cases[] = {
        {"", HeadStatus::Incomplete, 0},
        {"GET /a HTTP/1.1\r\nHost: x\r\n", HeadStatus::Incomplete, 0},
        {"GET /a HTTP/1.1\r\nHost: x\r\n\r\nGET /b", HeadStatus::Complete, 28},
        {"GET /a HTTP/1.1\n\nrest", HeadStatus::Complete, 17},
        {"GET /" + atTheLimit + " HTTP/1.1\r\n\r\n", HeadStatus::Complete, 33},
        {"GET /" + atTheLimit + "a HTTP/1.1\r\n\r\n", HeadStatus::TargetTooLong, 0},
        {"GET /" + atTheLimit + "a", HeadStatus::TargetTooLong, 0},
        {"GET /" + atTheLimit, HeadStatus::Incomplete, 0},
        {"GET /a HTTP/1.1\r\nX: " + QByteArray(40, 'x') + "\r\n\r\n", HeadStatus::Complete, 64},
        {"GET /a HTTP/1.1\r\nX: " + QByteArray(41, 'x') + "\r\n\r\n", HeadStatus::TooLarge, 0},
        {"GET /a HTTP/1.1\r\nX: " + QByteArray(100, 'x'), HeadStatus::TooLarge, 0},
        {QByteArray(100, 'x'), HeadStatus::TooLarge, 0},
    };
    for (const auto &row : cases) {
        const HeadScan scan = scanRequestHead(row.received, MaxHead, MaxTarget);
        EXPECT_EQ(scan.status, row.status) << row.received.toStdString();
        EXPECT_EQ(scan.length, row.length) << row.received.toStdString();
    }
}

// The method and the decoded path; the connection stays only for HTTP/1.1 without a close and
// without a body to skip.
TEST(LiveTestRequest, RequestLineAndConnection)
{
    const struct {
        QByteArray head;
        bool parses;
        QByteArray method;
        // The query is cut off and escapes are decoded, but ".." stays, so whoever uses the path
        // must refuse it. A target with scheme and host still parses, with an empty path.
        QString path;
        bool keepAlive;
    } cases[] = {
        {"GET /p/~index.htm HTTP/1.1\r\nHost: x\r\n\r\n", true, "GET", "/p/~index.htm", true},
        {"HEAD /p/a%20b.gif?x=1 HTTP/1.1\r\n\r\n", true, "HEAD", "/p/a b.gif", true},
        {"GET /p/%2E%2E%2Fx HTTP/1.1\r\n\r\n", true, "GET", "/p/../x", true},
        {"GET /p/x HTTP/1.1\r\nConnection: keep-alive, Close\r\n\r\n", true, "GET", "/p/x", false},
        {"GET /p/x HTTP/1.0\r\n\r\n", true, "GET", "/p/x", false},
        {"POST /p/x HTTP/1.1\r\nContent-Length: 3\r\n\r\n", true, "POST", "/p/x", false},
        {"GET /p/x HTTP/1.1\r\nContent-Length: 0\r\n\r\n", true, "GET", "/p/x", true},
        {"GET /p/x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", true, "GET", "/p/x", false},
        {"GET http://host/p/x HTTP/1.1\r\n\r\n", true, "GET", "", true},
        {"GET /p/x\r\n\r\n", false, "", "", false},
        {"GET  /p/x HTTP/1.1\r\n\r\n", false, "", "", false},
        {"GET /p/x SPDY/3\r\n\r\n", false, "", "", false},
    };
    for (const auto &row : cases) {
        RequestHead request;
        ASSERT_EQ(parseRequestHead(row.head, request), row.parses) << row.head.toStdString();
        // For a refused head only the return value is checked, not what request holds.
        if (!row.parses)
            continue;
        EXPECT_EQ(request.method, row.method) << row.head.toStdString();
        EXPECT_EQ(request.path, row.path) << row.head.toStdString();
        EXPECT_EQ(request.keepAlive, row.keepAlive) << row.head.toStdString();
    }
    EXPECT_EQ(statusLine(431), "HTTP/1.1 431 Request Header Fields Too Large");
    EXPECT_EQ(statusLine(414), "HTTP/1.1 414 URI Too Long");
}
