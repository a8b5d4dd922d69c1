// All pages of a 51-button four-frame menu, as the run writes them (pages made, encoded and
// saved through QSaveFile), against writing the same bytes with a plain loop of QFile writes.
// Goal: at most twice the plain loop's time. Prints the ratio after the table.
#include "bench/support/LargeMenu.h"
#include "generator/GenerationRun.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {
MenuDescription largeFramedMenu()
{
    MenuDescription menu = largeMenu();
    menu.layout = FrameLayout::FourFrames;
    return menu;
}

void BM_GenerationRun(benchmark::State &state)
{
    QTemporaryDir dir;
    const MenuDescription menu = largeFramedMenu();
    for (auto _ : state) {
        const QList<PageFile> pages = generatedPages(menu, false);
        benchmark::DoNotOptimize(writePages(dir.path(), pages));
    }
}
BENCHMARK(BM_GenerationRun);

void BM_PlainQFileWrites(benchmark::State &state)
{
    QTemporaryDir dir;
    const QList<PageFile> pages = generatedPages(largeFramedMenu(), false);
    for (auto _ : state) {
        for (const PageFile &page : pages) {
            QFile file(dir.filePath(page.name));
            if (file.open(QIODevice::WriteOnly))
                file.write(page.bytes);
        }
    }
}
BENCHMARK(BM_PlainQFileWrites);

// Keeps each benchmark's time per iteration so that the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};
} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double run = reporter.times["BM_GenerationRun"];
    const double plain = reporter.times["BM_PlainQFileWrites"];
    if (run > 0 && plain > 0)
        std::printf("\ngeneration run / plain QFile writes: %.2fx (goal: at most 2x)\n", run / plain);
    benchmark::Shutdown();
    return 0;
}
