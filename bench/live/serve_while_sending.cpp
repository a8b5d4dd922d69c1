// The live-test server answering a small page while it sends a 300 MB file to a client that takes
// it slowly, and while a 300 MB page (too large for the reload script) is asked for again and again.
// Goal: the small page is answered within 10 ms, every time.
// Prints the median and the slowest answer beside the goal.
#include "live/LiveTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
constexpr qint64 Large = 300LL * 1024 * 1024;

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
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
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

    std::promise<QUrl> started;
    std::atomic<QEventLoop *> serverLoop = nullptr;
    QThread *serving = QThread::create([&] {
        LiveTestServer server;
        server.serveFolder(dir.path());
        server.start();
        QEventLoop loop;
        serverLoop = &loop;
        started.set_value(server.addressOf(QString()));
        loop.exec();
    });
    serving->start();
    const QUrl base = started.get_future().get();
    const quint16 port = quint16(base.port());
    const std::string prefix = base.path().toStdString();

    // A client that takes the large file slowly, 64 KiB a millisecond, and one that asks for the
    // large page again and again.
    std::atomic<bool> done = false;
    std::thread slow([&] {
        const int fd = connectTo(port);
        const std::string text = request(prefix + "big.gif", port, true);
        static_cast<void>(::write(fd, text.data(), text.size()));
        std::vector<char> piece(64 * 1024);
        while (!done && ::read(fd, piece.data(), piece.size()) > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::close(fd);
    });
    std::thread pages([&] {
        std::vector<char> piece(64 * 1024);
        while (!done) {
            const int fd = connectTo(port);
            const std::string text = request(prefix + "big.htm", port, true);
            static_cast<void>(::write(fd, text.data(), text.size()));
            static_cast<void>(::read(fd, piece.data(), piece.size()));
            ::close(fd);
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    std::vector<double> times;
    for (int run = 0; run < 200; ++run) {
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
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    done = true;
    slow.join();
    pages.join();
    QMetaObject::invokeMethod(serverLoop.load(), &QEventLoop::quit, Qt::QueuedConnection);
    serving->wait();
    delete serving;

    std::sort(times.begin(), times.end());
    std::printf(
        "small page while a large file is sent: median %.2f ms, slowest %.2f ms (goal: within 10 ms)\n",
        times[times.size() / 2], times.back());
    return 0;
}
