/*
 * Reads a menu and writes it again in the format that the output name's ending asks for. Whatever
 * would get lost is gathered as phrases before anything is written, and a list that is not empty
 * stops the command unless --lossy is set. Messages about the menu go to err, so a conversion
 * without losses or unknown keys prints nothing.
 */
#include "cli/ConvertCommand.h"

#include "BuildSettings.h"
#include "scheme/MenuFile.h"
#include "files/WholeFileCommit.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace {
// menuFormatOf is asked only whether the name is a document's; the scheme's ending is tested here,
// in either letter case, so A.ZLK passes.
bool namesAMenu(const QString &path)
{
    return menuFormatOf(path) == MenuFormat::Document || path.endsWith(QLatin1String(".zlk"), Qt::CaseInsensitive);
}

// None means the file was written, a text says why it was not. The link test comes before the file
// is opened. QSaveFile holds the bytes in a temporary file until the commit, so a write that fails
// midway does not leave half a menu under the name.
std::optional<QString> written(const QString &path, const QByteArray &bytes)
{
    if (std::optional<QString> link = linkInTheWay(path))
        return link;
    QSaveFile file(path);
    if (!openForWholeWrite(file))
        return file.errorString();
    return commitWhole(file, bytes);
}
} // namespace

int runConvertCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Converts a Zelkor scheme (.zlk) into a menu document (.zelkor) or back, by the "
                       "names' endings."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version."));
    const QCommandLineOption lossy(QStringLiteral("lossy"),
                                   QStringLiteral("Write a scheme even where it leaves out what the document "
                                                  "holds (title, language, description, style ...)."));
    for (const QCommandLineOption &option : {help, version, lossy})
        parser.addOption(option);
    parser.addPositionalArgument(QStringLiteral("convert"), QStringLiteral("The command."));
    parser.addPositionalArgument(QStringLiteral("in"), QStringLiteral("The menu to read (.zlk or .zelkor)."));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("The menu to write (.zlk or .zelkor)."));
    // parse() hands a bad option back, where process() would end the program itself; so the
    // message and the exit code stay with this function.
    if (!parser.parse(arguments)) {
        err << "zelkor convert: " << parser.errorText() << "\n";
        return 2;
    }
    // Help and version are answered before the names are counted, so they work without IN and OUT.
    if (parser.isSet(help)) {
        out << parser.helpText().replace(QStringLiteral("[options] convert in out"),
                                         QStringLiteral("convert [options] in out"));
        return 0;
    }
    if (parser.isSet(version)) {
        out << "zelkor " << BuildSettings::Version << "\n";
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    // The parser skips the program's name, so positional[0] is the word convert and a complete
    // line has three: convert, in, out.
    if (positional.size() != 3 || !namesAMenu(positional[1]) || !namesAMenu(positional[2])) {
        err << "zelkor convert: name a menu to read and one to write, each ending in .zlk or .zelkor "
               "(see zelkor convert --help)\n";
        return 2;
    }
    const QString &inPath = positional[1];
    const QString &outPath = positional[2];

    const MenuFileRead read = readMenuFile(inPath);
    if (!read.file) {
        err << "zelkor convert: " << read.error << "\n";
        return 1;
    }
    // Unknown keys are told but not added to lost, so they alone do not call for --lossy.
    for (const QString &line : read.file->unknownKeys)
        err << line << "\n";
    QStringList lost;
    // This loss happens on reading, so it counts for either output format: a scheme with 3 buttons
    // too many needs --lossy even to become a document.
    if (read.file->buttonsLeftOut > 0)
        lost << QStringLiteral("%1 buttons past the first %2").arg(read.file->buttonsLeftOut).arg(ButtonTable::SlotCount);
    const MenuFormat format = menuFormatOf(outPath);
    if (format == MenuFormat::Scheme)
        lost << schemeLeavesOut(read.file->menu, LossScope::Document);
    for (const QString &phrase : lost)
        err << "zelkor convert: " << outPath << " leaves out " << phrase << "\n";
    if (!lost.isEmpty() && !parser.isSet(lossy)) {
        err << "zelkor convert: nothing written (--lossy writes " << outPath << " without them)\n";
        return 1;
    }
    if (const std::optional<QString> failure = written(outPath, writeMenuFile(format, read.file->menu))) {
        err << "zelkor convert: could not write " << outPath << ": " << *failure << "\n";
        return 1;
    }
    return 0;
}
