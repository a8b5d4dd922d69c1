// One pointer move of the screen pick on a 1920 x 1080 screen image: the pixel read, the
// optional snapping, the colour window's update and the clipboard write.
// Goal: median at most 0.5 ms a call (2,000 moves a second).
#include "colour/ColourController.h"
#include "colour/ColourWindow.h"
#include "colour/ScreenPickCover.h"
#include "desktop/QtDesktopServices.h"
#include "editor/MainWindow.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {
// Every pixel a different colour, so no move repeats the text of the one before.
QImage screenImage()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x & 0xFF, y & 0xFF, (x >> 8) * 16 + (y >> 8));
    }
    return image;
}

void PickAtBenchmark(benchmark::State &state)
{
    QtDesktopServices services;
    MainWindow window(services, QCoreApplication::applicationDirPath() + "/");
    window.findChild<QPushButton *>(QStringLiteral("Colours_Dialog"))->click();
    ColourWindow *colour = window.findChild<ColourController *>()->colourWindow();
    colour->webSafeToggle->setChecked(state.range(0) != 0);
    colour->startPick(screenImage());
    ScreenPickCover *cover = colour->cover();
    QCoreApplication::processEvents();

    std::vector<double> microseconds;
    microseconds.reserve(1 << 20);
    int move = 0;
    for (auto _ : state) {
        // A diagonal walk across the image, as a pointer sweeps it.
        const QPoint pixel(move * 7 % 1920, move * 3 % 1080);
        const auto start = std::chrono::steady_clock::now();
        cover->pickAt(pixel);
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        ++move;
    }
    std::nth_element(microseconds.begin(), microseconds.begin() + microseconds.size() / 2,
                     microseconds.end());
    state.counters["median_us"] = microseconds[microseconds.size() / 2];
    cover->close();
    QCoreApplication::processEvents();
}
} // namespace

BENCHMARK(PickAtBenchmark)->ArgName("websafe")->Arg(0)->Arg(1)->Repetitions(5)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
