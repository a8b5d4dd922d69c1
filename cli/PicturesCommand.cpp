/*
 * Draws a document's button pictures and stores the results in the document, or with --check only
 * prints what would show badly. Both ways share the reading and the optional preset, which is put
 * into a copy of the menu in memory. Drawing fills that copy, so the document is written after it;
 * writing first would save the old picture fields. A check returns before either step and leaves
 * the disk alone.
 */
#include "cli/PicturesCommand.h"

#include "scheme/MenuFile.h"
#include "files/WholeFileCommit.h"
#include "look/LookPresets.h"
#include "look/LookWarnings.h"
#include "look/MenuLooks.h"
#include "look/MenuPictures.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {
// The negative width pads the id on the right to 15 characters, so the names line up: an id of 5
// letters gets 10 blanks. A longer id is not cut and pushes its name to the right.
QString presetList()
{
    QString list;
    for (const LookPreset &preset : lookPresets())
        list += QStringLiteral("  %1  %2\n").arg(preset.id, -15).arg(preset.name);
    return list;
}

// None on success, else the reason. The menu is turned into text only after the link test and the
// opening have passed, and the name gets the new content with the commit.
std::optional<QString> writeDocumentFile(const QString &path, const MenuDescription &menu)
{
    if (const std::optional<QString> link = linkInTheWay(path))
        return link;
    QSaveFile file(path);
    if (!openForWholeWrite(file))
        return file.errorString();
    return commitWhole(file, writeMenuFile(MenuFormat::Document, menu));
}
} // namespace

int runPicturesCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws the pictures of a menu document's buttons from its look, at 1x and 2x, into buttons/\n"
                       "beside the pages, and fills the buttons' pictures, sizes and fingerprints."));
    const QCommandLineOption lookOption(QStringLiteral("look"),
                                        QStringLiteral("Set the menu's look to a preset first (below)."),
                                        QStringLiteral("preset"));
    const QCommandLineOption dirOption(
        QStringLiteral("dir"), QStringLiteral("The pages' folder, whose buttons/ gets the pictures (default: the document's)."),
        QStringLiteral("folder"));
    const QCommandLineOption checkOption(
        QStringLiteral("check"),
        QStringLiteral("Draw nothing: say what the pictures would show badly (labels that do not fit, low contrast, "
                       "fonts not installed)."));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help."));
    parser.addOption(lookOption);
    parser.addOption(dirOption);
    parser.addOption(checkOption);
    parser.addOption(helpOption);
    parser.addPositionalArgument(QStringLiteral("MENU.zelkor"), QStringLiteral("The menu document."));
    // Dropping the first argument puts the command word where the parser expects the program's
    // name, and it skips that one. So for zelkor pictures a.zelkor the only positional argument is
    // a.zelkor, and one is the right count below.
    if (!parser.parse(arguments.mid(1))) {
        err << "zelkor pictures: " << parser.errorText() << "\n";
        return 2;
    }
    if (parser.isSet(helpOption)) {
        out << "Usage: zelkor pictures [--look PRESET] [--dir DIR] [--check] MENU.zelkor\n\n"
            << parser.applicationDescription() << "\n\n"
            << "  --look PRESET  " << lookOption.description() << "\n"
            << "  --dir DIR      " << dirOption.description() << "\n"
            << "  --check        " << checkOption.description() << "\n\n"
            << "Presets (by name or id):\n"
            << presetList();
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        err << "zelkor pictures: name one menu document (zelkor pictures --help)\n";
        return 2;
    }
    const QString path = positional[0];
    // Tested by the name before the file is read, since only a document can take the look and the
    // fingerprints that get written back.
    if (menuFormatOf(path) != MenuFormat::Document) {
        err << "zelkor pictures: " << path
            << " is a scheme, which holds no look: zelkor convert it into a .zelkor document first\n";
        return 2;
    }
    const MenuFileRead read = readMenuFile(path);
    if (!read.file) {
        err << read.error << "\n";
        return 1;
    }
    MenuDescription menu = read.file->menu;
    // Together with --check this tries a preset on the menu without saving it, because the check
    // returns before the document is written.
    if (parser.isSet(lookOption)) {
        const LookPreset *preset = findLookPreset(parser.value(lookOption));
        if (!preset) {
            err << "zelkor pictures: no preset called " << parser.value(lookOption) << "; there are:\n"
                << presetList();
            return 2;
        }
        // The preset's text is read into a table and written out again under the name look, the
        // form the menu keeps its look in. It replaces the menu's whole look.
        menu.look = lookTableText(lookTableOf(preset->text), QStringLiteral("look"));
    }
    if (parser.isSet(checkOption)) {
        // warning.button is an index into both the file's line numbers and the menu's names, so
        // each warning points at the line of the button's name. Warnings leave the exit code at 0;
        // lookWarningLines takes another code to mean that the check itself failed.
        for (const LookWarning &warning : lookWarnings(menu))
            out << path << ":" << read.file->lines.value(warning.button).name << ": warning: button \""
                << menu.names.value(warning.button) << "\": " << warning.message << "\n";
        return 0;
    }
    const MenuLooks looks = menuLooks(menu);
    // Has to follow the preset above, which may have given the menu its first look.
    if (looks.buttons.isEmpty()) {
        err << "zelkor pictures: " << path
            << " has no [look] and no button has one: --look PRESET gives the menu one\n";
        return 2;
    }

    const QString documentFolder = QFileInfo(path).absolutePath();
    // A relative --dir is resolved against the current folder, not the document's: run from /work,
    // --dir site means /work/site wherever the document lies.
    const QString pagesFolder = parser.isSet(dirOption) ? QDir(parser.value(dirOption)).absolutePath() : documentFolder;
    const QString folder = QDir(pagesFolder).filePath(QLatin1String(PictureFolderName));
    // Fills the picture fields in menu as it draws. Failures are kept for later, so one picture
    // that fails does not keep the document from being written.
    const QStringList failures = drawAndFillPictures(menu, pagesFolder, documentFolder);
    if (const std::optional<QString> failure = writeDocumentFile(path, menu)) {
        err << "zelkor pictures: " << path << ": " << *failure << "\n";
        return 1;
    }
    for (const QString &failure : failures)
        err << "zelkor pictures: " << failure << "\n";
    out << "Drew " << looks.buttons.size() * 8 << " pictures of " << looks.buttons.size() << " buttons into "
        << QDir::toNativeSeparators(folder) << "\n";
    // The document has been written by now even when this gives 1.
    return failures.isEmpty() ? 0 : 1;
}
