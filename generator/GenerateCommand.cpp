/*
 * Runs the generate command: checks the command line, reads the scheme, then writes its pages
 * without asking anything. Checks go from cheap to costly, and writing comes last, so an early
 * return leaves the folder as it was. The result is the exit code: 0 for success, help or version,
 * 2 for a faulty command line, 1 when reading the scheme or writing its pages fails. Messages
 * about problems go to err, while help and version go to out.
 */
#include "generator/GenerateCommand.h"

#include "BuildSettings.h"
#include "files/FileExists.h"
#include "generator/FrameLayoutName.h"
#include "generator/GenerationRun.h"
#include "scheme/SchemeFile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <optional>

int runGenerateCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the pages of a Zelkor scheme into a folder."));
    // Help and version are plain options because parse(), unlike process(), neither acts on them
    // nor ends the program; the code below answers them itself.
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help."));
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version."));
    const QCommandLineOption framesOption(
        QStringLiteral("frames"), QStringLiteral("Frame layout: X (no frames, the default), 2, 3 or 4."),
        QStringLiteral("layout"), QStringLiteral("X"));
    const QCommandLineOption dirOption(
        QStringLiteral("dir"), QStringLiteral("Folder to write the pages into (default: the current one)."),
        QStringLiteral("folder"));
    const QCommandLineOption forceOption(QStringLiteral("force"),
                                         QStringLiteral("Replace an existing index.htm."));
    const QCommandLineOption modernOption(
        QStringLiteral("modern"),
        QStringLiteral("Write the modern page: HTML5, keyboard and touch, 2x pictures, frames as regions."));
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    parser.addOption(framesOption);
    parser.addOption(dirOption);
    parser.addOption(forceOption);
    parser.addOption(modernOption);
    // Both names are declared for the help text; parse() does not enforce them, so their number is
    // checked further down.
    parser.addPositionalArgument(QStringLiteral("generate"), QStringLiteral("The command."));
    parser.addPositionalArgument(QStringLiteral("scheme"), QStringLiteral("The scheme file (.zlk)."));

    if (!parser.parse(arguments)) {
        err << "zelkor generate: " << parser.errorText() << "\n";
        return 2;
    }
    // Help and version come before the count of names, so "generate --help" works without a
    // scheme.
    if (parser.isSet(helpOption)) {
        // Qt puts the options before the positional names in its usage line; the replacement moves
        // the command to the front.
        out << parser.helpText().replace(QStringLiteral("[options] generate scheme"),
                                         QStringLiteral("generate [options] scheme"));
        return 0;
    }
    if (parser.isSet(versionOption)) {
        out << "zelkor " << BuildSettings::Version << "\n";
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    // The first argument is the program's name, which parse() skips: "zelkor generate a.zlk"
    // leaves "generate" and "a.zlk", hence two names with the scheme at index 1.
    if (positional.size() != 2) {
        err << "zelkor generate: name one scheme file (see zelkor generate --help)\n";
        return 2;
    }
    const std::optional<FrameLayout> layout = frameLayoutNamed(parser.value(framesOption));
    if (!layout) {
        err << "zelkor generate: --frames takes X, 2, 3 or 4, not " << parser.value(framesOption) << "\n";
        return 2;
    }

    const QString schemePath = positional[1];
    const SchemeReadResult scheme = readSchemeFile(schemePath);
    if (!scheme.content) {
        err << "zelkor generate: " << scheme.error << "\n";
        return 1;
    }
    // Left-out buttons are a warning: the run goes on with the others and can still return 0.
    if (scheme.content->buttonsLeftOut > 0)
        err << "zelkor generate: " << buttonsLeftOutMessage(schemePath, scheme.content->buttonsLeftOut)
            << "\n";

    const QString folder = parser.value(dirOption);
    // An empty folder means the current one and must skip the test, since QFileInfo of an empty
    // path is no folder.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        err << "zelkor generate: cannot write into " << folder << ": no such folder\n";
        return 1;
    }
    // Looked at before any page is written, so a refusal leaves no half-replaced set of pages
    // behind.
    if (!parser.isSet(forceOption) && FileExists(folder, QStringLiteral("Index.htm"))) {
        err << "zelkor generate: "
            << QDir(folder.isEmpty() ? QStringLiteral(".") : folder).filePath(QStringLiteral("index.htm"))
            << " exists already; nothing written (--force replaces it)\n";
        return 1;
    }

    MenuDescription menu = descriptionFromScheme(*scheme.content);
    menu.layout = *layout;
    const PageStyle style = parser.isSet(modernOption) ? PageStyle::Modern : PageStyle::Classic;
    const QList<PageFailure> failures = writePages(folder, generatedPages(menu, false, style, folder));
    // One failed page is enough for exit code 1, though other pages of the run may have been
    // written.
    if (!failures.isEmpty()) {
        err << "zelkor generate: " << failureReport(failures) << "\n";
        return 1;
    }
    return 0;
}
