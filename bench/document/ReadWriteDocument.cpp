// Reading and writing the largest menu as a document against the same as a scheme: the file read
// from disk, its text read, the bytes a save makes and their file written. Goal: the document at
// most 1.5 x the scheme.
#include "bench/support/LargeMenu.h"
#include "document/MenuDocument.h"
#include "files/WholeFileCommit.h"
#include "scheme/SchemeFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <toml++/toml.h>

#include <functional>

namespace {
QString written(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    return file.fileName();
}

QByteArray schemeAgain(const QString &path)
{
    const SchemeReadResult read = readSchemeFile(path);
    return writeScheme(descriptionFromScheme(*read.content));
}

QByteArray documentAgain(const QString &path)
{
    const DocumentRead read = readDocumentFile(path);
    return writeDocument(*read.menu);
}

// The menu read from its file and written to another, as plain file writes.
void readAndWrite(benchmark::State &state, const QString &name, const QByteArray &text,
                  const std::function<QByteArray(const QString &)> &again)
{
    const QTemporaryDir dir;
    const QString path = written(dir, name, text);
    for (auto _ : state)
        written(dir, "again-" + name, again(path));
}

void SchemeReadAndWrite(benchmark::State &state)
{
    readAndWrite(state, "menu.zlk", writeScheme(largeMenu()), schemeAgain);
}

void DocumentReadAndWrite(benchmark::State &state)
{
    readAndWrite(state, "menu.zelkor", writeDocument(largeMenu()), documentAgain);
}

// The same, saved as the window saves a menu: a QSaveFile, synced to the disk before its rename.
void readAndSave(benchmark::State &state, const QString &name, const QByteArray &text,
                 const std::function<QByteArray(const QString &)> &again)
{
    const QTemporaryDir dir;
    const QString path = written(dir, name, text);
    for (auto _ : state) {
        QSaveFile file(dir.filePath("again-" + name));
        if (!openForWholeWrite(file) || commitWhole(file, again(path)))
            std::abort();
    }
}

void SchemeReadAndSave(benchmark::State &state)
{
    readAndSave(state, "menu.zlk", writeScheme(largeMenu()), schemeAgain);
}

void DocumentReadAndSave(benchmark::State &state)
{
    readAndSave(state, "menu.zelkor", writeDocument(largeMenu()), documentAgain);
}

// The parts of the document's figure: its read, toml++'s parse of the same text alone, its write.
void DocumentReadAlone(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString path = written(dir, "menu.zelkor", writeDocument(largeMenu()));
    for (auto _ : state)
        benchmark::DoNotOptimize(readDocumentFile(path));
}

void TomlParseAlone(benchmark::State &state)
{
    const QByteArray text = writeDocument(largeMenu());
    for (auto _ : state)
        benchmark::DoNotOptimize(toml::parse(std::string_view(text.constData(), std::size_t(text.size()))));
}

void DocumentWriteAlone(benchmark::State &state)
{
    const MenuDescription menu = largeMenu();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeDocument(menu));
}
} // namespace

BENCHMARK(SchemeReadAndWrite)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(DocumentReadAndWrite)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(SchemeReadAndSave)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DocumentReadAndSave)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DocumentReadAlone)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(TomlParseAlone)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DocumentWriteAlone)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
