/*
 * Each access asks hasSlot() first, because indexing the array checks no bounds itself.
 */
#include "model/ButtonTable.h"

#include <utility>

QString ButtonTable::value(int slot, ButtonField field) const
{
    return hasSlot(slot) ? m_slots[slot][field] : QString();
}

void ButtonTable::setValue(int slot, ButtonField field, const QString &text)
{
    if (hasSlot(slot))
        m_slots[slot][field] = text;
}

const ButtonEntry &ButtonTable::entry(int slot) const
{
    // Static, since the returned reference must outlive the call.
    static const ButtonEntry none;
    return hasSlot(slot) ? m_slots[slot] : none;
}

void ButtonTable::setEntry(int slot, const ButtonEntry &entry)
{
    if (hasSlot(slot))
        m_slots[slot] = entry;
}

void ButtonTable::swap(int first, int second)
{
    // Both slots must exist; otherwise neither changes, so no entry is lost.
    if (hasSlot(first) && hasSlot(second))
        std::swap(m_slots[first], m_slots[second]);
}
