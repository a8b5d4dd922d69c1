/*
 * Turns a check's findings into the grouped list the user sees, and the user's answer into a
 * decision to write, to stop or to go to a field. Both entry points take the report from the
 * RememberedCheck, merge in the drawn pictures' warnings, group by button and add the headings.
 * checkBeforeWrite keeps the raw groups beside the listed ones, in the same order, because the
 * dialog answers with positions in the list.
 */
#include "check/CheckBeforeWrite.h"

#include "check/RememberedCheck.h"
#include "desktop/DesktopServices.h"

#include <algorithm>

namespace {
bool isError(const CheckFinding &finding)
{
    return finding.severity == CheckSeverity::Error;
}

// Positions count from 0 and headings from 1, so position 6 reads as Button 7. The name and the
// parent go in by one arg call, so a %3 inside a name stays as it is.
QString headingOf(int button, const MenuDescription &menu)
{
    if (button < 0)
        return QStringLiteral("The page");
    return QStringLiteral("Button %1, \"%2\"%3")
        .arg(button + 1)
        .arg(menu.names.value(button), underParent(menu, button));
}
// The report's findings and the drawn pictures' a group per button, the buttons with an error
// first and the errors first in each.
QList<QList<CheckFinding>> byButton(const CheckReport &report, const QList<CheckFinding> &drawnWarnings)
{
    // The report holds the page's findings first, then each button's together, in button order.
    QList<CheckFinding> findings = report.findings;
    for (const CheckFinding &warning : drawnWarnings) {
        // Goes in before the first finding of a later button: with findings for buttons 0 and 2, a
        // warning for button 1 lands between them and one for button 2 at the end.
        const auto after = std::find_if(findings.begin(), findings.end(), [&](const CheckFinding &finding) {
            return finding.button > warning.button;
        });
        findings.insert(after, warning);
    }
    QList<QList<CheckFinding>> groups;
    for (const CheckFinding &finding : findings) {
        if (groups.isEmpty() || groups.last().first().button != finding.button)
            groups.append(QList<CheckFinding>());
        groups.last() << finding;
    }
    for (QList<CheckFinding> &findings : groups)
        std::stable_partition(findings.begin(), findings.end(), isError);
    // Needs the errors already at the front of each group, since it looks at the first finding
    // alone. No group is empty.
    std::stable_partition(groups.begin(), groups.end(),
                          [](const QList<CheckFinding> &findings) { return isError(findings.first()); });
    return groups;
}

QList<FindingGroup> listed(const QList<QList<CheckFinding>> &byButton, const MenuDescription &menu)
{
    QList<FindingGroup> groups;
    for (const QList<CheckFinding> &findings : byButton) {
        FindingGroup group{headingOf(findings.first().button, menu), {}};
        for (const CheckFinding &finding : findings)
            group.findings << ListedFinding{isError(finding), finding.message};
        groups << group;
    }
    return groups;
}
} // namespace

WriteCheck checkBeforeWrite(DesktopServices &services, QWidget *owner, const MenuDescription &menu,
                            const CheckOptions &options, RememberedCheck &check,
                            QList<FindingGroup> &writtenAnyway, const QList<CheckFinding> &drawnWarnings)
{
    const QList<QList<CheckFinding>> groups = byButton(check.check(menu, options), drawnWarnings);
    if (groups.isEmpty())
        return {true, std::nullopt};
    const QList<FindingGroup> shown = listed(groups, menu);
    if (shown == writtenAnyway)
        return {true, std::nullopt};

    const FindingsAnswer answer = services.findingsDialog(owner, shown);
    switch (answer.choice) {
    // Replaces the remembered list. The other answers leave it as it was, so the same findings are
    // asked about again.
    case FindingsAnswer::Choice::WriteAnyway: writtenAnyway = shown; return {true, std::nullopt};
    case FindingsAnswer::Choice::Cancel: return {false, std::nullopt};
    case FindingsAnswer::Choice::GoToFinding: break;
    }
    // A position outside the groups counts as a cancel.
    if (answer.group < 0 || answer.group >= groups.size() || answer.finding < 0 ||
        answer.finding >= groups[answer.group].size())
        return {false, std::nullopt};
    const CheckFinding &chosen = groups[answer.group][answer.finding];
    // A page's finding on the buttons' field goes to the first button it concerns.
    const int button = chosen.button < 0 ? chosen.concerns.value(0, -1) : chosen.button;
    return {false, FindingPlace{button, chosen.field, chosen.colour}};
}

QList<FindingGroup> checkFindings(const MenuDescription &menu, const CheckOptions &options, RememberedCheck &check,
                                  const QList<CheckFinding> &drawnWarnings)
{
    return listed(byButton(check.check(menu, options), drawnWarnings), menu);
}
