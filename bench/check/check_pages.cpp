// The check before writing, on 51 buttons with four pictures each (every one a real GIF of its
// own), against a write of the same menu's pages into the same folder: the window's check, which
// keeps what it read while the kernel tells of no change, and the check that reads everything
// anew (the command line's every time, the window's at its first look); and that on JPEGs as a
// program saves them for the web, whose frame lies some segments in.
// Goal: the window's check, nothing changed since its last, costs at most 20 % of the write.
// Prints the ratios of the medians after the table, and beside them what opening every picture
// alone costs.
#include "bench/support/LargeMenu.h"
#include "check/PageCheck.h"
#include "check/RememberedCheck.h"
#include "check/WatchedFolderFacts.h"
#include "files/FolderWatch.h"
#include "pages/GenerationRun.h"
#include "tools/gif/GifWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {
// Every picture and link page of the menu exists, so the check reads all 204 headers.
class MenuFolder
{
public:
    explicit MenuFolder(const QByteArray &picture)
    {
        for (int k = 0; k < ButtonTable::SlotCount; ++k) {
            for (ButtonField field : {ButtonField::Normal_Button, ButtonField::Mouse_Over,
                                      ButtonField::On_Click, ButtonField::HighLight})
                write(menu.table.value(k, field), picture);
            write(menu.table.value(k, ButtonField::Link_To), "<html></html>\n");
        }
    }

    QTemporaryDir dir;
    MenuDescription menu = largeMenu();

private:
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

MenuFolder &folder()
{
    static MenuFolder shared(GifWriter::encode(GifWriter::solidPicture(QSize(120, 32), Qt::darkBlue)));
    return shared;
}

// The check reads a picture's kind from its bytes, so the JPEGs keep the GIFs' names.
MenuFolder &jpegFolder()
{
    static MenuFolder shared([] {
        QBuffer jpeg;
        jpeg.open(QIODevice::WriteOnly);
        GifWriter::solidPicture(QSize(120, 32), Qt::darkBlue).save(&jpeg, "JPEG");
        return jpeg.data();
    }());
    return shared;
}

// The command line's: every folder listed, every picture read.
void BM_CheckMenu(benchmark::State &state)
{
    const CheckOptions options{folder().dir.path(), false};
    for (auto _ : state)
        benchmark::DoNotOptimize(checkMenu(folder().menu, options));
}
BENCHMARK(BM_CheckMenu)->Repetitions(5)->ReportAggregatesOnly(true);

// The window's, nothing changed since its last check: its last report, once the facts have
// taken the kernel's notices and compared each folder with its path.
void BM_CheckMenuKnown(benchmark::State &state)
{
    const CheckOptions options{folder().dir.path(), false};
    KernelFolderWatch watch;
    WatchedFolderFacts facts(watch);
    RememberedCheck check(facts);
    check.check(folder().menu, options);
    for (auto _ : state)
        benchmark::DoNotOptimize(check.check(folder().menu, options));
}
BENCHMARK(BM_CheckMenuKnown)->Repetitions(5)->ReportAggregatesOnly(true);

// The same check run through, as after a change elsewhere in the description: every fact kept.
void BM_CheckMenuKnownRunThrough(benchmark::State &state)
{
    const CheckOptions options{folder().dir.path(), false};
    KernelFolderWatch watch;
    WatchedFolderFacts facts(watch);
    checkMenu(folder().menu, options, facts);
    for (auto _ : state)
        benchmark::DoNotOptimize(checkMenu(folder().menu, options, facts));
}
BENCHMARK(BM_CheckMenuKnownRunThrough)->Repetitions(5)->ReportAggregatesOnly(true);

// The window's first look: everything read, and every folder watched (then no longer).
void BM_CheckMenuFirstLook(benchmark::State &state)
{
    const CheckOptions options{folder().dir.path(), false};
    KernelFolderWatch watch;
    for (auto _ : state) {
        WatchedFolderFacts facts(watch);
        benchmark::DoNotOptimize(checkMenu(folder().menu, options, facts));
    }
}
BENCHMARK(BM_CheckMenuFirstLook)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CheckJpegMenu(benchmark::State &state)
{
    const CheckOptions options{jpegFolder().dir.path(), false};
    for (auto _ : state)
        benchmark::DoNotOptimize(checkMenu(jpegFolder().menu, options));
}
BENCHMARK(BM_CheckJpegMenu)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WritePages(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(writePages(folder().dir.path(), generatedPages(folder().menu, false)));
}
BENCHMARK(BM_WritePages)->Repetitions(5)->ReportAggregatesOnly(true);

// What any check that reads every header pays at least: opening each picture once.
void BM_OpenEachPicture(benchmark::State &state)
{
    QStringList paths;
    for (int k = 0; k < ButtonTable::SlotCount; ++k) {
        for (ButtonField field : {ButtonField::Normal_Button, ButtonField::Mouse_Over, ButtonField::On_Click,
                                  ButtonField::HighLight})
            paths << folder().dir.filePath(folder().menu.table.value(k, field));
    }
    for (auto _ : state) {
        for (const QString &path : paths) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
                benchmark::DoNotOptimize(file.read(32));
        }
    }
}
BENCHMARK(BM_OpenEachPicture)->Repetitions(5)->ReportAggregatesOnly(true);

// The window's, the pages written into the folder since its last check: the entries the notices
// name are looked at again, the pictures not. Last, as its many writes keep the disk busy for
// a while after.
void BM_CheckMenuAfterWrite(benchmark::State &state)
{
    const CheckOptions options{folder().dir.path(), false};
    KernelFolderWatch watch;
    WatchedFolderFacts facts(watch);
    checkMenu(folder().menu, options, facts);
    const QList<PageFile> pages = generatedPages(folder().menu, false);
    for (auto _ : state) {
        state.PauseTiming();
        writePages(folder().dir.path(), pages);
        state.ResumeTiming();
        benchmark::DoNotOptimize(checkMenu(folder().menu, options, facts));
    }
}
BENCHMARK(BM_CheckMenuAfterWrite)->Repetitions(5)->ReportAggregatesOnly(true);

// Keeps each benchmark's median time so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double write = reporter.times["BM_WritePages"];
    const auto ratio = [&](const char *name, const char *what) {
        if (const double time = reporter.times[name]; time > 0 && write > 0)
            std::printf("%s / write: %.0f %%\n", what, 100 * time / write);
    };
    std::printf("\nof a write of the same pages (%.0f us):\n", write / 1000);
    ratio("BM_CheckMenuKnown", "the window's check, nothing changed since its last (goal: at most 20 %)");
    ratio("BM_CheckMenuKnownRunThrough", "the same run through, every fact known (a change elsewhere)");
    ratio("BM_CheckMenuAfterWrite", "the window's check, the pages written since its last");
    ratio("BM_CheckMenu", "the check that reads everything, the command line's");
    ratio("BM_CheckMenuFirstLook", "the window's first look, which reads everything and watches");
    ratio("BM_OpenEachPicture", "opening the 204 pictures alone");
    ratio("BM_CheckJpegMenu", "the command line's check of the same menu in JPEGs");
    benchmark::Shutdown();
    return 0;
}
