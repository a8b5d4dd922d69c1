/*
 * Turns one command line into a report on a menu's pages: the options are parsed, the menu is
 * read, the pages' folder is settled, and the checking itself is left to checkMenuFile, whose
 * lines are printed as they come. Trouble that keeps the check from running goes to err with an
 * exit code at once; findings go to out, and the exit code is worked out from their counts at the
 * end.
 */
#include "cli/CheckCommand.h"

#include "check/SchemeCheck.h"
#include "cli/DrawnPictures.h"
#include "cli/SchemeCommandLine.h"

#include <QFileInfo>
#include <QTextStream>

namespace {
// Handed to parse(), which prints it after the options in --help. The raw string keeps line breaks
// and indents as typed, so the layout here is what the user sees. It restates in words what
// checkMenuFile and the looks' warnings do, so a change of a rule there needs a change here.
const char Checks[] = R"(Errors:
  - a picture a field names does not exist (normal, mouse-over, on-click, highlight,
    background), or the field is empty where the page shows a picture
  - a picture exists only under another letter case (most web servers tell cases apart)
  - a file is not a picture a browser shows, told by its header, not its name:
    GIF, JPEG, PNG, WebP, SVG, BMP, ICO or AVIF
  - a picture or a link is an absolute path or names a drive
  - a width or a height is not a positive whole number
  - the background colour is not a colour code (#RRGGBB, #RGB or a colour's name)
Warnings:
  - a mouse-over or on-click picture has another size than the normal picture
  - the declared width and height differ from the normal picture's size
  - a NAME@2x picture beside the normal picture is not exactly twice its size
  - a picture or a page lies outside the page folder (..)
  - a name holds #, ?, % or a character beyond ASCII: it works only when encoded
  - a link is empty, or names a page that does not exist (https:, mailto: and other
    addresses are not checked; a #fragment after an existing page is fine)
  - the classic page declares no character set, and status texts go beyond ASCII (once for
    the page, naming the buttons)
  - the scheme holds more buttons than a menu can have
  - a document's drawn pictures: a label wider than the look's fixed width, text and fill
    below 4.5:1 contrast in a state, a font the look names that is not installed
On-click and highlight pictures and status texts are checked only when their switch leaves
them in the page. A button whose pictures its look draws and that are missing or out of date
gets no finding on its pictures and size: `generate` draws them first, at the look's size. Pictures and pages are looked for in the folder the pages go to: the
scheme's own folder, or the one --dir names.

A field gets one finding at most, the most specific. Each is one line, SCHEME:LINE: error:
... (or warning:), LINE being the scheme line of the field; a last line counts them and tells
how many pictures the page preloads (with --modern, the 2x partners of the pictures its script
swaps in too) and how many KB they weigh, and, when a file is missing, the folder it was
looked for in.

Exit status: 0 without an error, 1 with one (with --strict, a warning too) or when the
scheme can't be read, 2 on a usage error.
)";
} // namespace

int runCheckCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    SchemeCommandLine command(
        QStringLiteral("check"),
        QStringLiteral("Checks the pictures, sizes, names and links of a Zelkor scheme's pages before they "
                       "are written."));
    const QCommandLineOption modernOption(QStringLiteral("modern"), QStringLiteral("Check the modern page."));
    const QCommandLineOption dirOption(QStringLiteral("dir"),
                                       QStringLiteral("Folder the pages go to (default: the scheme's own)."),
                                       QStringLiteral("folder"));
    const QCommandLineOption strictOption(QStringLiteral("strict"),
                                          QStringLiteral("Count warnings as errors."));
    // They have to be added before parse(), which refuses an option it has not been told of.
    for (const QCommandLineOption &option : {modernOption, dirOption, strictOption})
        command.addOption(option);
    // The test is whether there is a value, not whether it is nonzero: --help gives 0 and still
    // ends the command here.
    if (const std::optional<int> ended = command.parse(arguments, out, err, QString::fromUtf8(Checks)))
        return *ended;

    const QString schemePath = command.schemePath();
    const MenuFileRead scheme = readMenuFile(schemePath);
    if (!scheme.file) {
        err << "zelkor check: " << scheme.error << "\n";
        return 1;
    }
    // For menus/a.zlk the default is menus; for a plain a.zlk path() gives a dot, the current
    // folder.
    const QString folder = command.isSet(dirOption) ? command.value(dirOption) : QFileInfo(schemePath).path();
    if (!QFileInfo(folder).isDir()) {
        err << "zelkor check: cannot check the pages of " << folder << ": no such folder\n";
        return 1;
    }

    // A menu's style may be unset. An unset one does not equal Modern, so without --modern such a
    // menu is checked as the classic page.
    const bool modern = command.isSet(modernOption) || scheme.file->menu.style == PageStyle::Modern;
    // The looks' warnings are passed in rather than printed apart, so that they count in the
    // summary and, with --strict, in the exit code. For a menu with looks, gathering them runs
    // another program and waits for it. The scheme's own folder goes along as well as the pages'
    // folder, since --dir can make the two differ.
    const SchemeCheck check = checkMenuFile(schemePath, *scheme.file, command.layoutOver(scheme.file->menu),
                                            CheckOptions{folder, modern, QFileInfo(schemePath).path()},
                                            lookWarningLines(schemePath, scheme.file->menu));
    for (const QString &line : check.lines)
        out << line << "\n";
    return checkExitCode(check, command.isSet(strictOption));
}
