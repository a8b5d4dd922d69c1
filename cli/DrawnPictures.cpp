/*
 * Runs zelkor-pictures as a child process and turns its exit code and output into results for the
 * caller. Drawing changes the document on disk, so drawPicturesFirst reads it again afterwards,
 * while lookWarningLines only collects printed lines.
 */
#include "cli/DrawnPictures.h"

#include "look/MenuLooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {
struct PicturesRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits without a time limit. A program that did not start or that crashed gives -1 and Qt's error
// text, so callers need only test for a code other than 0.
PicturesRun runPictures(const QStringList &arguments)
{
    QProcess process;
    process.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zelkor-pictures")),
                  QStringList{QStringLiteral("pictures")} + arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, process.errorString()};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()).trimmed()};
}
} // namespace

std::optional<QString> drawPicturesFirst(const QString &documentPath, const QString &pagesFolder, MenuFile &file)
{
    const QString documentFolder = QFileInfo(documentPath).absolutePath();
    // With no button out of date, no process is started and file stays as the caller read it.
    if (outOfDateButtons(file.menu, pagesFolder, documentFolder).isEmpty())
        return std::nullopt;
    const PicturesRun run =
        runPictures({QStringLiteral("--dir"), QDir(pagesFolder).absolutePath(), documentPath});
    if (run.exitCode != 0)
        return run.err.isEmpty() ? QStringLiteral("the pictures could not be drawn") : run.err;
    MenuFileRead read = readMenuFile(documentPath);
    if (!read.file)
        return read.error;
    // Replaced only after a successful read; on the failures above the caller keeps its old menu.
    file = std::move(*read.file);
    return std::nullopt;
}

QStringList lookWarningLines(const QString &documentPath, const MenuDescription &menu)
{
    if (menuLooks(menu).buttons.isEmpty())
        return {};
    const PicturesRun run = runPictures({QStringLiteral("--check"), documentPath});
    if (run.exitCode != 0)
        return {documentPath + QStringLiteral(": warning: the looks could not be checked: ") + run.err};
    return run.out.split(u'\n', Qt::SkipEmptyParts);
}
