/*
 * Keeps names, table slots and the selected position in step, and signals after the data has
 * changed, so a receiver already reads the new state. A position out of range ends a change
 * without a signal, except in select, which turns it into -1 and still signals.
 */
#include "model/MenuModel.h"

MenuModel::MenuModel(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("MenuModel"));
}

void MenuModel::appendButton(const QString &name)
{
    m_names << name;
    emit buttonAppended(count() - 1);
}

void MenuModel::removeButton(int position)
{
    if (!holds(position))
        return;
    const int last = count() - 1;
    // Working upward copies each slot before it is overwritten. With four buttons, removing 1
    // moves slot 2 to 1 and slot 3 to 2, then clears 3.
    for (int slot = position; slot < last; ++slot)
        m_table.setEntry(slot, m_table.entry(slot + 1));
    m_table.clear(last);
    m_names.removeAt(position);
    // The same button stays selected: with 3 selected, removing 1 leaves 2. No selected signal
    // goes out.
    if (m_selected == position)
        m_selected = -1;
    else if (m_selected > position)
        --m_selected;
    emit buttonRemoved(position);
}

void MenuModel::swapButtons(int first, int second)
{
    if (!holds(first) || !holds(second))
        return;
    m_names.swapItemsAt(first, second);
    m_table.swap(first, second);
    emit buttonsSwapped(first, second);
}

void MenuModel::renameButton(int position, const QString &name)
{
    if (!holds(position))
        return;
    m_names[position] = name;
    emit buttonRenamed(position);
}

void MenuModel::removeAllButtons()
{
    m_names.clear();
    m_selected = -1;
    emit allButtonsRemoved();
}

void MenuModel::setValue(int position, ButtonField field, const QString &text)
{
    if (!ButtonTable::hasSlot(position))
        return;
    m_table.setValue(position, field, text);
    emit slotChanged(position);
}

void MenuModel::setEntry(int position, const ButtonEntry &entry)
{
    if (!ButtonTable::hasSlot(position))
        return;
    m_table.setEntry(position, entry);
    emit slotChanged(position);
}

void MenuModel::select(int position)
{
    m_selected = holds(position) ? position : -1;
    emit selected(m_selected);
}
