// The check before writing, on 51 buttons with four pictures each (every one a real GIF of its
// own), against a write of the same menu's pages into the same folder; and the same check on
// JPEGs as a program saves them for the web, whose frame lies some segments in.
// Goal: the check costs at most 20 % of the write. Prints the ratio of the medians after the
// table, and beside it what opening every picture alone costs.
#include "bench/support/LargeMenu.h"
#include "check/PageCheck.h"
#include "generator/GenerationRun.h"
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

void BM_CheckMenu(benchmark::State &state)
{
    const CheckOptions options{folder().dir.path(), false};
    for (auto _ : state)
        benchmark::DoNotOptimize(checkMenu(folder().menu, options));
}
BENCHMARK(BM_CheckMenu)->Repetitions(5)->ReportAggregatesOnly(true);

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

// Keeps each benchmark's median time so that the ratios can be printed at the end. The write's
// time is mostly the wait for the disk (each page is synced), so its runs vary widely.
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
    const double check = reporter.times["BM_CheckMenu"];
    const double write = reporter.times["BM_WritePages"];
    const double open = reporter.times["BM_OpenEachPicture"];
    const double jpeg = reporter.times["BM_CheckJpegMenu"];
    if (check > 0 && write > 0 && open > 0) {
        std::printf("\ncheck / write of the same pages: %.0f %% (goal: at most 20 %%)\n",
                    100 * check / write);
        std::printf("opening the 204 pictures alone / write: %.0f %%\n", 100 * open / write);
        if (jpeg > 0)
            std::printf("check of the same menu in JPEGs / write: %.0f %%\n", 100 * jpeg / write);
    }
    benchmark::Shutdown();
    return 0;
}
