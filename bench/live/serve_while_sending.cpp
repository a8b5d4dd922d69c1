// The live-test server answering a small page, the server and the preview on one thread as in
// `zelkor preview`:
// 1. while it sends a 300 MB file to a client that takes it slowly, and a 300 MB page (too large
//    for the reload script) is asked for again and again;
// 2. while the preview reads a 1 GB scheme (20 million buttons) after its save.
// Goal: the small page is answered within 10 ms, every time.
// Prints the median and the slowest answer beside the goal, for each.
#include "live/LivePreview.h"
#include "live/LiveTestServer.h"
#include "scheme/MenuFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
constexpr qint64 Large = 300LL * 1024 * 1024;
constexpr qint64 LargeScheme = 1000LL * 1000 * 1000;
constexpr double GoalMs = 10;

int connectTo(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string request(const std::string &path, quint16 port, bool close)
{
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n" +
           (close ? "Connection: close\r\n" : "") + "\r\n";
}

// The time of one request for the small page, in milliseconds.
double smallPageAnswered(quint16 port, const std::string &prefix)
{
    const auto start = std::chrono::steady_clock::now();
    const int fd = connectTo(port);
    const std::string text = request(prefix + "small.htm", port, true);
    static_cast<void>(::write(fd, text.data(), text.size()));
    std::string answer;
    char piece[4096];
    for (ssize_t got; (got = ::read(fd, piece, sizeof piece)) > 0;)
        answer.append(piece, std::size_t(got));
    ::close(fd);
    const auto end = std::chrono::steady_clock::now();
    if (answer.find("small") == std::string::npos)
        std::fprintf(stderr, "no page: %s\n", answer.substr(0, 40).c_str());
    return std::chrono::duration<double, std::milli>(end - start).count();
}

bool report(const char *what, std::vector<double> times)
{
    if (times.empty()) {
        std::printf("%s: no answer measured\n", what);
        return false;
    }
    std::sort(times.begin(), times.end());
    const bool held = times.back() <= GoalMs;
    std::printf("small page %s: %zu answers, median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms (goal: "
                "within %.0f ms) %s\n",
                what, times.size(), times[times.size() / 2], times[times.size() * 99 / 100], times.back(), GoalMs,
                held ? "held" : "MISSED");
    return held;
}

// A scheme of the example's page lines and buttons up to bytes, written in large pieces.
bool writeLargeScheme(const QString &path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\"paper.gif\",\"#FFC080\"\r\n0\r\n0\r\n0\r\n1\r\n");
    QByteArray buttons;
    for (int k = 0; k < 20000; ++k)
        buttons += "\"Button\"\r\n\"b.gif\"\r\n\"b-over.gif\"\r\n\"b-down.gif\"\r\n\"b-light.gif\"\r\n"
                   "\"page.htm\"\r\n\"Go\"\r\n\"120\"\r\n\"30\"\r\n";
    while (file.size() < bytes) {
        if (file.write(buttons) != buttons.size())
            return false;
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Beside the build, on the disk a user's schemes lie on.
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench-live-serving-XXXXXX")));
    for (const char *name : {"big.gif", "big.htm"}) {
        QFile large(dir.filePath(QString::fromLatin1(name)));
        if (!large.open(QIODevice::WriteOnly) || !large.resize(Large))
            return 1;
    }
    QFile small(dir.filePath(QStringLiteral("small.htm")));
    if (!small.open(QIODevice::WriteOnly) ||
        small.write("<html><head></head><body>small</body></html>\n") < 0)
        return 1;
    small.close();
    const QString schemePath = dir.filePath(QStringLiteral("menu.zlk"));
    if (!writeLargeScheme(schemePath, LargeScheme))
        return 1;

    LiveTestServer server;
    server.serveFolder(dir.path());
    if (!server.start())
        return 1;
    const QUrl base = server.addressOf(QString());
    const quint16 port = quint16(base.port());
    const std::string prefix = base.path().toStdString();

    std::atomic<bool> reading = false;
    std::atomic<int> reads = 0;
    std::atomic<qint64> readMs = 0;
    LivePreview preview(
        server,
        [&]() -> std::optional<LivePages> {
            reading = true;
            const auto start = std::chrono::steady_clock::now();
            const MenuFileRead scheme = readMenuFile(schemePath);
            readMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                         .count();
            ++reads;
            reading = false;
            if (!scheme.file)
                return std::nullopt;
            return LivePages{dir.path(), generatedPages(scheme.file->menu, true, PageStyle::Classic, dir.path())};
        },
        LivePreview::When::Always, std::chrono::milliseconds(0));
    preview.makePagesOnAWorker();

    std::vector<double> whileSending;
    std::vector<double> whileReading;
    std::thread clients([&] {
        // A client that takes the large file slowly, 64 KiB a millisecond, and one that asks for
        // the large page again and again.
        std::atomic<bool> sent = false;
        std::thread slow([&] {
            const int fd = connectTo(port);
            const std::string text = request(prefix + "big.gif", port, true);
            static_cast<void>(::write(fd, text.data(), text.size()));
            std::vector<char> piece(64 * 1024);
            while (!sent && ::read(fd, piece.data(), piece.size()) > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ::close(fd);
        });
        std::thread pages([&] {
            std::vector<char> piece(64 * 1024);
            while (!sent) {
                const int fd = connectTo(port);
                const std::string text = request(prefix + "big.htm", port, true);
                static_cast<void>(::write(fd, text.data(), text.size()));
                static_cast<void>(::read(fd, piece.data(), piece.size()));
                ::close(fd);
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (int run = 0; run < 200; ++run) {
            whileSending.push_back(smallPageAnswered(port, prefix));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        sent = true;
        slow.join();
        pages.join();

        for (int save = 1; save <= 3; ++save) {
            QMetaObject::invokeMethod(&preview, &LivePreview::descriptionChanged, Qt::QueuedConnection);
            while (reads < save) {
                if (reading)
                    whileReading.push_back(smallPageAnswered(port, prefix));
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    QCoreApplication::exec();
    clients.join();

    const bool sending = report("while a large file is sent", whileSending);
    std::printf("the 1 GB scheme read in %lld ms (the last of 3 reads)\n", qint64(readMs));
    const bool read = report("while a 1 GB scheme is read", whileReading);
    return sending && read ? 0 : 1;
}
