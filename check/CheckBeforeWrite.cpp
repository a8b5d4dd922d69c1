#include "check/CheckBeforeWrite.h"

#include "check/RememberedCheck.h"
#include "desktop/DesktopServices.h"

#include <algorithm>

namespace {
bool isError(const CheckFinding &finding)
{
    return finding.severity == CheckSeverity::Error;
}

QString headingOf(int button, const MenuDescription &menu)
{
    if (button < 0)
        return QStringLiteral("The page");
    return QStringLiteral("Button %1, \"%2\"").arg(button + 1).arg(menu.names.value(button));
}
} // namespace

WriteCheck checkBeforeWrite(DesktopServices &services, QWidget *owner, const MenuDescription &menu,
                            const CheckOptions &options, RememberedCheck &check)
{
    const CheckReport report = check.check(menu, options);
    if (report.findings.isEmpty())
        return {true, std::nullopt};

    // The report holds the page's findings first, then each button's together.
    QList<QList<CheckFinding>> byButton;
    for (const CheckFinding &finding : report.findings) {
        if (byButton.isEmpty() || byButton.last().first().button != finding.button)
            byButton.append(QList<CheckFinding>());
        byButton.last() << finding;
    }
    for (QList<CheckFinding> &findings : byButton)
        std::stable_partition(findings.begin(), findings.end(), isError);
    std::stable_partition(byButton.begin(), byButton.end(),
                          [](const QList<CheckFinding> &findings) { return isError(findings.first()); });

    QList<FindingGroup> groups;
    for (const QList<CheckFinding> &findings : std::as_const(byButton)) {
        FindingGroup group{headingOf(findings.first().button, menu), {}};
        for (const CheckFinding &finding : findings)
            group.findings << ListedFinding{isError(finding), finding.message};
        groups << group;
    }

    const FindingsAnswer answer = services.findingsDialog(owner, groups);
    switch (answer.choice) {
    case FindingsAnswer::Choice::WriteAnyway: return {true, std::nullopt};
    case FindingsAnswer::Choice::Cancel: return {false, std::nullopt};
    case FindingsAnswer::Choice::GoToFinding: break;
    }
    if (answer.group < 0 || answer.group >= byButton.size() || answer.finding < 0 ||
        answer.finding >= byButton[answer.group].size())
        return {false, std::nullopt};
    const CheckFinding &chosen = byButton[answer.group][answer.finding];
    // A page's finding on the buttons' field goes to the first button it concerns.
    const int button = chosen.button < 0 ? chosen.concerns.value(0, -1) : chosen.button;
    return {false, FindingPlace{button, chosen.field, chosen.colour}};
}
