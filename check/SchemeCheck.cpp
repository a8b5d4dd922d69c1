#include "check/SchemeCheck.h"

#include <QDir>

namespace {
// A value the file lacks has no line of its own: it is where a complete file would hold it.
int lineOf(const CheckFinding &finding, const SchemeContent &scheme)
{
    const int at = finding.button < 0 && finding.field ? finding.concerns.value(0, -1) : finding.button;
    if (at < 0 || at >= scheme.buttons.size())
        return 1;
    const SchemeButton &button = scheme.buttons[at];
    if (!finding.field)
        return button.nameLine;
    const std::size_t field = std::size_t(*finding.field);
    return button.lines[field] > 0 ? button.lines[field] : 7 + 9 * at + int(field);
}

QString counted(qint64 count, const char *one, const char *many)
{
    return QString::number(count) + u' ' + QLatin1String(count == 1 ? one : many);
}
} // namespace

SchemeCheck checkScheme(const QString &schemePath, const SchemeContent &scheme, FrameLayout layout,
                        const CheckOptions &options)
{
    MenuDescription menu = descriptionFromScheme(scheme);
    menu.layout = layout;
    const CheckReport report = checkMenu(menu, options);

    SchemeCheck check;
    bool missing = false;
    for (const CheckFinding &finding : report.findings) {
        missing = missing || finding.missing;
        const bool error = finding.severity == CheckSeverity::Error;
        const QString button = finding.button < 0 ? QString()
                                                  : QStringLiteral("button \"") + menu.names[finding.button] +
                                                        QStringLiteral("\": ");
        check.lines << QStringLiteral("%1:%2: %3: %4%5")
                           .arg(schemePath)
                           .arg(lineOf(finding, scheme))
                           .arg(error ? QLatin1String("error") : QLatin1String("warning"), button,
                                finding.message);
        ++(error ? check.errors : check.warnings);
    }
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

int checkExitCode(const SchemeCheck &check, bool strict)
{
    return check.errors > 0 || (strict && check.warnings > 0) ? 1 : 0;
}
