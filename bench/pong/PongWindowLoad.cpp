// The game window left to play on its own for a while: how many ticks it holds a second and how
// much of one core it takes. window_load.py runs it under xvfb-run and reads its report.
#include "pong/PongWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

namespace {
constexpr int WarmUpMilliseconds = 1000;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;
    QTextStream out(stdout);

    auto *window = new PongWindow;
    window->show();
    long ticks = 0;
    QObject::connect(window->gameClock, &QTimer::timeout, [&ticks] { ++ticks; });

    long ticksAtStart = 0;
    double cpuAtStart = 0;
    QElapsedTimer clock;
    // Start-up (fonts, the first full paint) is left out: the goal is about the game running.
    QTimer::singleShot(WarmUpMilliseconds, [&] {
        out << "measuring" << Qt::endl;
        ticksAtStart = ticks;
        cpuAtStart = cpuSeconds();
        clock.start();
    });
    QTimer::singleShot(WarmUpMilliseconds + seconds * 1000, [&] {
        const double elapsed = double(clock.nsecsElapsed()) / 1e9;
        out << "ticks=" << ticks - ticksAtStart << " seconds=" << elapsed
            << " cpu=" << cpuSeconds() - cpuAtStart << " frame=" << window->frameGeometry().width() << "x"
            << window->frameGeometry().height() << Qt::endl;
        window->close();
        app.quit();
    });
    return app.exec();
}
