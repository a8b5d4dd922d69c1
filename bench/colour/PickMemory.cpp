// The memory a screen pick holds over an idle colour window: the resident set before the
// pick and during it, after the cover has been painted and the pointer has moved a while.
// pick_memory.py runs it under xvfb-run and checks the goal: at most one 32-bit screen image
// over idle, plus 10%.
#include "colour/ColourController.h"
#include "colour/ColourWindow.h"
#include "colour/ScreenPickCover.h"
#include "desktop/QtDesktopServices.h"
#include "editor/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>

namespace {
// The resident set by kind, from /proc/self/status: "RssAnon" is the program's own memory,
// "RssShmem" the shared memory that the display server paints windows from, "VmHWM" the peak.
QHash<QByteArray, long> residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    QHash<QByteArray, long> kinds;
    if (!status.open(QIODevice::ReadOnly))
        return kinds;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 2 && (fields[0].startsWith("Rss") || fields[0] == "VmHWM:"))
            kinds[fields[0].chopped(1)] = fields[1].toLong();
    }
    return kinds;
}

void report(QTextStream &out, const char *when, const QHash<QByteArray, long> &kinds)
{
    for (const char *kind : {"RssAnon", "RssShmem", "RssFile", "VmHWM"})
        out << when << "_" << kind << " " << kinds.value(kind) << "\n";
}

void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QtDesktopServices services;
    MainWindow window(services, QCoreApplication::applicationDirPath() + "/");
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("Colours_Dialog"))->click();
    ColourWindow *colour = window.findChild<ColourController *>()->colourWindow();
    colour->webSafeToggle->setChecked(false);
    settle(1000);
    const QHash<QByteArray, long> idle = residentKiB();

    colour->screenPickButton->click();
    ScreenPickCover *cover = colour->cover();
    if (!cover) {
        out << "error no pick started\n";
        return 1;
    }
    settle(500);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    for (int move = 0; move < 2000; ++move) {
        cover->pickAt(QPoint(move * 7 % screen.width(), move * 3 % screen.height()));
        if (move % 20 == 0)
            QCoreApplication::processEvents();
    }
    settle(500);
    const QHash<QByteArray, long> picking = residentKiB();

    out << "screen " << screen.width() << "x" << screen.height() << "\n";
    out << "image_kib " << qint64(screen.width()) * screen.height() * 4 / 1024 << "\n";
    report(out, "idle", idle);
    report(out, "pick", picking);
    cover->close();
    return 0;
}
