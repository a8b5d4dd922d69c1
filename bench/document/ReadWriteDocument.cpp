// Reading and writing the largest menu as a document against the same as a scheme: the file read
// from disk and the bytes a save writes. Goal: the document at most 1.5 x the scheme.
#include "bench/support/LargeMenu.h"
#include "document/MenuDocument.h"
#include "scheme/SchemeFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
QString written(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    return file.fileName();
}

void SchemeReadAndWrite(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString path = written(dir, "menu.zlk", writeScheme(largeMenu()));
    for (auto _ : state) {
        const SchemeReadResult read = readSchemeFile(path);
        benchmark::DoNotOptimize(writeScheme(descriptionFromScheme(*read.content)));
    }
}

void DocumentReadAndWrite(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString path = written(dir, "menu.zelkor", writeDocument(largeMenu()));
    for (auto _ : state) {
        const DocumentRead read = readDocumentFile(path);
        benchmark::DoNotOptimize(writeDocument(*read.menu));
    }
}
} // namespace

BENCHMARK(SchemeReadAndWrite)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(DocumentReadAndWrite)->Repetitions(15)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
