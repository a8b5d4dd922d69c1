/*
 * Turns the findings of checkMenu() into printable lines of the form path:line: severity: message,
 * and counts errors and warnings on the way. checkScheme() converts its scheme to a menu file and
 * hands it to checkMenuFile(), which adds the file's own warnings and ends with a summary line.
 * checkExitCode() then makes a process result of the counts.
 */
#include "check/SchemeCheck.h"

#include <QDir>

namespace {
// A page finding on a field is placed at the first button it concerns: with concerns {3, 5}, at
// button 3's line for that field. With no button to point to, or one beyond the known lines, the
// background picture's line stands in.
int lineOf(const CheckFinding &finding, const MenuFile &file)
{
    const int at = finding.button < 0 && finding.field ? finding.concerns.value(0, -1) : finding.button;
    if (at < 0 || at >= file.lines.size())
        return file.backgroundPictureLine;
    const ButtonLines &lines = file.lines[at];
    return finding.field ? lines.values[std::size_t(*finding.field)] : lines.name;
}

QString counted(qint64 count, const char *one, const char *many)
{
    return QString::number(count) + u' ' + QLatin1String(count == 1 ? one : many);
}
} // namespace

SchemeCheck checkScheme(const QString &schemePath, const SchemeContent &scheme, FrameLayout layout,
                        const CheckOptions &options)
{
    return checkMenuFile(schemePath, menuFileOfScheme(scheme), layout, options);
}

SchemeCheck checkMenuFile(const QString &schemePath, const MenuFile &scheme, FrameLayout layout,
                          const CheckOptions &options, const QStringList &moreWarnings)
{
    // A copy, so that the layout asked for replaces the file's own without changing the caller's
    // scheme.
    MenuDescription menu = scheme.menu;
    menu.layout = layout;
    const CheckReport report = checkMenu(menu, options);

    SchemeCheck check;
    check.lines << scheme.unknownKeys;
    check.warnings += int(scheme.unknownKeys.size());
    bool missing = false;
    for (const CheckFinding &finding : report.findings) {
        missing = missing || finding.missing;
        const bool error = finding.severity == CheckSeverity::Error;
        // A page finding has button -1, which must not reach names[].
        const QString button = finding.button < 0 ? QString()
                                                  : QStringLiteral("button \"") + menu.names[finding.button] +
                                                        u'"' + underParent(menu, finding.button) +
                                                        QStringLiteral(": ");
        // The last arg() fills its three places in one pass, so a "%1" inside a button's name or a
        // message stays as written.
        check.lines << QStringLiteral("%1:%2: %3: %4%5")
                           .arg(schemePath)
                           .arg(lineOf(finding, scheme))
                           .arg(error ? QLatin1String("error") : QLatin1String("warning"), button,
                                finding.message);
        ++(error ? check.errors : check.warnings);
    }
    // However many buttons are left out, this is one line and one warning.
    if (scheme.buttonsLeftOut > 0) {
        check.lines << QStringLiteral(
                           "%1:%2: warning: a menu holds at most %3 buttons: this one and the ones "
                           "after it are left out (%4)")
                           .arg(schemePath)
                           .arg(scheme.firstLeftOutLine)
                           .arg(ButtonTable::SlotCount)
                           .arg(counted(scheme.buttonsLeftOut, "button", "buttons"));
        ++check.warnings;
    }
    // A scheme can't hold a title: only a document is told of it.
    if (scheme.format == MenuFormat::Document && menu.title.isEmpty()) {
        check.lines << QStringLiteral("%1:%2: warning: the page has no title of its own (the modern page takes the "
                                      "file's name, \"%3\"): title in [page] names it")
                           .arg(schemePath)
                           .arg(scheme.pageLine)
                           .arg(menu.fileTitle);
        ++check.warnings;
    }
    // These have to be added before the summary, which prints the final counts.
    check.lines << moreWarnings;
    check.warnings += int(moreWarnings.size());
    // One error, no warnings and two pictures of 1536 bytes together give "1 error, 0 warnings;
    // the page preloads 2 pictures, 1.5 KB". It must stay the last line added, as the note on
    // missing files is appended to lines.last().
    check.lines << QStringLiteral("%1, %2; the page preloads %3, %4 KB")
                       .arg(counted(check.errors, "error", "errors"),
                            counted(check.warnings, "warning", "warnings"),
                            counted(report.preloadedPictures, "picture", "pictures"))
                       .arg(double(report.preloadedBytes) / 1024, 0, 'f', 1);
    // Said once: every missing file was looked for in the same folder.
    if (missing)
        check.lines.last() +=
            QStringLiteral("; missing files were looked for in ") +
            QDir(options.folder.isEmpty() ? QStringLiteral(".") : options.folder).absolutePath();
    return check;
}

// Two warnings and no error give 0, or 1 when strict.
int checkExitCode(const SchemeCheck &check, bool strict)
{
    return check.errors > 0 || (strict && check.warnings > 0) ? 1 : 0;
}
