/*
 * Takes a menu from its file to written pages: command line, reading, folder, drawn pictures, then
 * the pages themselves. The tests of the folder and of an existing index page come before the
 * first step that writes, so a refusal there changes nothing on disk. Drawing may replace the menu
 * that was read, so the description is copied out only after it.
 */
#include "cli/GenerateCommand.h"

#include "cli/DrawnPictures.h"
#include "cli/SchemeCommandLine.h"
#include "files/FileExists.h"
#include "pages/GenerationRun.h"
#include "scheme/MenuFile.h"
#include "scheme/SchemeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <optional>

int runGenerateCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    SchemeCommandLine command(QStringLiteral("generate"),
                              QStringLiteral("Writes the pages of a Zelkor scheme into a folder."));
    const QCommandLineOption dirOption(
        QStringLiteral("dir"), QStringLiteral("Folder to write the pages into (default: the scheme's own)."),
        QStringLiteral("folder"));
    const QCommandLineOption forceOption(QStringLiteral("force"),
                                         QStringLiteral("Replace an existing index.htm."));
    const QCommandLineOption modernOption(
        QStringLiteral("modern"),
        QStringLiteral("Write the modern page: HTML5, keyboard and touch, 2x pictures, frames as regions."));
    command.addOption(dirOption);
    command.addOption(forceOption);
    command.addOption(modernOption);
    // A value of 0, as after --help, ends the command too; only none lets it go on.
    if (const std::optional<int> ended = command.parse(arguments, out, err))
        return *ended;

    const QString schemePath = command.schemePath();
    MenuFileRead scheme = readMenuFile(schemePath);
    if (!scheme.file) {
        err << "zelkor generate: " << scheme.error << "\n";
        return 1;
    }
    // Only a message: the work goes on with the buttons that were kept, and the exit code is not
    // touched.
    if (scheme.file->buttonsLeftOut > 0)
        err << "zelkor generate: " << buttonsLeftOutMessage(schemePath, scheme.file->buttonsLeftOut) << "\n";

    // Beside the scheme, where its pictures are named from.
    const QString folder = command.isSet(dirOption) ? command.value(dirOption) : QFileInfo(schemePath).path();
    if (!QFileInfo(folder).isDir()) {
        err << "zelkor generate: cannot write into " << folder << ": no such folder\n";
        return 1;
    }
    // Has to come before the drawing below, which would otherwise change pictures and the document
    // although no page gets written.
    if (!command.isSet(forceOption) && FileExists(folder, QStringLiteral("Index.htm"))) {
        err << "zelkor generate: "
            << QDir(folder).filePath(QStringLiteral("index.htm"))
            << " exists already; nothing written (--force replaces it)\n";
        return 1;
    }

    if (scheme.file->format == MenuFormat::Document) {
        if (const std::optional<QString> failure = drawPicturesFirst(schemePath, folder, *scheme.file)) {
            err << "zelkor generate: " << *failure << "\n";
            return 1;
        }
    }
    MenuDescription menu = scheme.file->menu;
    // The layout is set in this copy alone; the menu file is not written back with it.
    menu.layout = command.layoutOver(menu);
    // --modern outranks the menu's own style, and a menu without a style gets the classic page.
    const PageStyle style = command.isSet(modernOption) ? PageStyle::Modern : menu.style.value_or(PageStyle::Classic);
    const QList<PageFailure> failures = writePages(folder, generatedPages(menu, false, style, folder));
    if (!failures.isEmpty()) {
        err << "zelkor generate: " << failureReport(failures) << "\n";
        return 1;
    }
    return 0;
}
