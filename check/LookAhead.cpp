#include "check/LookAhead.h"

#include "check/PageCheck.h"

#include <QDir>

#include <algorithm>

namespace {
// A button whose pictures and link are empty has nothing to look up, as a new one.
bool namesAFile(const ButtonEntry &entry)
{
    for (const ButtonField field : {ButtonField::Normal_Button, ButtonField::Mouse_Over,
                                    ButtonField::On_Click, ButtonField::HighLight, ButtonField::Link_To})
        if (!entry[field].isEmpty())
            return true;
    return false;
}
} // namespace

LookAhead::LookAhead(FolderFacts &facts, Description description, QObject *parent)
    : QObject(parent), m_facts(facts), m_description(std::move(description))
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &LookAhead::look);
}

void LookAhead::descriptionChanged()
{
    if (!m_idle.isActive())
        m_idle.start();
}

void LookAhead::look()
{
    const MenuDescription now = m_description();
    const QString folder = QDir::currentPath();
    const bool everything = folder != m_lookedIn;

    // The changed buttons alone, every picture and partner in: their findings are not wanted,
    // only what the check reads on the way.
    MenuDescription changed;
    if (everything || now.backgroundImage != m_lookedAt.backgroundImage)
        changed.backgroundImage = now.backgroundImage;
    const int buttons = std::min(now.buttonCount(), ButtonTable::SlotCount);
    for (int k = 0; k < buttons; ++k) {
        const ButtonEntry &entry = now.table.entry(k);
        if (!namesAFile(entry) ||
            (!everything && k < m_lookedAt.buttonCount() && m_lookedAt.table.entry(k) == entry))
            continue;
        changed.table.setEntry(changed.buttonCount(), entry);
        changed.names << QString();
    }
    if (changed.buttonCount() > 0 || !changed.backgroundImage.isEmpty())
        checkMenu(changed, CheckOptions{QString(), true}, m_facts);
    m_lookedAt = now;
    m_lookedIn = folder;
}
