/*
 * Runs checkMenu() only when the facts' change count, the options or the menu differ from those
 * kept with the last report.
 */
#include "check/RememberedCheck.h"

#include "check/FolderFacts.h"

RememberedCheck::RememberedCheck(FolderFacts &facts) : m_facts(facts) {}

CheckReport RememberedCheck::check(const MenuDescription &menu, const CheckOptions &options)
{
    m_facts.refresh();
    if (const std::optional<quint64> changes = m_facts.changeCount();
        m_last && changes && *changes == m_last->changes && m_last->options == options &&
        m_last->menu == menu)
        return m_last->report;

    CheckReport report = checkMenu(menu, options, m_facts);
    // Asked again, because the check itself may have raised the count or met something unwatched.
    if (const std::optional<quint64> changes = m_facts.changeCount())
        m_last = Last{menu, options, report, *changes};
    else
        m_last.reset();
    return report;
}
