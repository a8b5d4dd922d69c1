// All pages of a 51-button four-frame menu, as the run makes and writes them, against writing
// the same bytes with the same guarantee at the least cost: each into a temporary file beside
// it, put in the old one's place by a rename (an exchange of names, the old one then deleted,
// where there is an old one, as the run does; plain POSIX calls, no sync). Both write into one
// folder, so on one file system, which is printed.
//   bench_write_pages [FOLDER] (default: the current directory)
// Goal: at most twice the baseline's time. Prints the ratio after the table. BM_PagesMade, the
// pages made and not written, says how the run's time divides.
#include "bench/support/LargeMenu.h"
#include "bench/support/MedianReporter.h"
#include "pages/GenerationRun.h"

#include <QDir>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {
QString folderOfRun;

MenuDescription largeFramedMenu()
{
    MenuDescription menu = largeMenu();
    menu.layout = FrameLayout::FourFrames;
    return menu;
}

void BM_GenerationRun(benchmark::State &state)
{
    QTemporaryDir dir(QDir(folderOfRun).filePath(QStringLiteral("pages-XXXXXX")));
    const MenuDescription menu = largeFramedMenu();
    for (auto _ : state) {
        const QList<PageFile> pages = generatedPages(menu, false);
        benchmark::DoNotOptimize(writePages(dir.path(), pages));
    }
}
BENCHMARK(BM_GenerationRun);

// The run's first half alone, for where its time goes.
void BM_PagesMade(benchmark::State &state)
{
    const MenuDescription menu = largeFramedMenu();
    for (auto _ : state)
        benchmark::DoNotOptimize(generatedPages(menu, false));
}
BENCHMARK(BM_PagesMade);

bool writeBeside(const QByteArray &path, const QByteArray &bytes)
{
    const QByteArray temporary = path + ".new";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (::close(fd) != 0 || !written)
        return false;
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, path.constData(), RENAME_EXCHANGE) == 0)
        return ::unlink(temporary.constData()) == 0;
    return ::rename(temporary.constData(), path.constData()) == 0;
}

void BM_TemporaryFileAndRename(benchmark::State &state)
{
    QTemporaryDir dir(QDir(folderOfRun).filePath(QStringLiteral("baseline-XXXXXX")));
    // Once they exist, the run leaves the companion pages alone: the bytes it writes are these.
    QList<std::pair<QByteArray, QByteArray>> pages;
    for (const PageFile &page : generatedPages(largeFramedMenu(), false)) {
        if (!page.keepExisting)
            pages.append({QFile::encodeName(dir.filePath(page.name)), page.bytes});
    }
    for (auto _ : state) {
        for (const auto &[path, bytes] : pages)
            benchmark::DoNotOptimize(writeBeside(path, bytes));
    }
}
BENCHMARK(BM_TemporaryFileAndRename);

} // namespace

int main(int argc, char **argv)
{
    // A disk's speed drifts within seconds: short turns of each, interleaved at random, and the
    // medians compared. Flags given after these win.
    std::vector<char *> args{argv[0]};
    char repetitions[] = "--benchmark_repetitions=21";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char turn[] = "--benchmark_min_time=0.05";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.end(), {repetitions, interleaving, turn, aggregates});
    args.insert(args.end(), argv + 1, argv + argc);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    argc = count;
    argv = args.data();
    folderOfRun = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath()).absolutePath();
    const QStorageInfo storage(folderOfRun);
    std::printf("pages written in %s, on %s (%s on %s)\n", qPrintable(folderOfRun),
                storage.fileSystemType().constData(), storage.device().constData(),
                qPrintable(storage.rootPath()));
    std::fflush(stdout);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double run = reporter.times["BM_GenerationRun"];
    const double baseline = reporter.times["BM_TemporaryFileAndRename"];
    if (run > 0 && baseline > 0)
        std::printf("\ngeneration run / temporary file and rename: %.2f x (goal: at most 2 x)\n",
                    run / baseline);
    benchmark::Shutdown();
    return 0;
}
