#pragma once

#include "model/ButtonTable.h"

#include <QObject>
#include <QStringList>

// The menu's buttons: their names in list order, the ButtonTable whose slot i belongs to the
// button at position i, and the selected position. Every change is signalled; the list of buttons
// and the edit fields are views of it.
class MenuModel : public QObject
{
    Q_OBJECT
public:
    explicit MenuModel(QObject *parent = nullptr);

    int count() const { return int(m_names.size()); }
    const QStringList &names() const { return m_names; }
    QString name(int position) const { return m_names.value(position); }
    const ButtonTable &table() const { return m_table; }
    QString value(int position, ButtonField field) const { return m_table.value(position, field); }
    // -1 when no button is selected.
    int selectedRow() const { return m_selected; }

    // A new last button; its slot keeps what it holds.
    void appendButton(const QString &name);
    // The slots after position move up one and the last one empties.
    void removeButton(int position);
    // Names and slots change places.
    void swapButtons(int first, int second);
    void renameButton(int position, const QString &name);
    // Every button goes, none is selected; the slots keep their values.
    void removeAllButtons();

    // A position without a slot ignores the write, like the table itself.
    void setValue(int position, ButtonField field, const QString &text);
    void setEntry(int position, const ButtonEntry &entry);
    void clearSlot(int position) { setEntry(position, ButtonEntry{}); }

    // Selects position, or none where there is no button, and always signals it: the position
    // that is selected already too.
    void select(int position);

signals:
    void buttonAppended(int position);
    void buttonRemoved(int position);
    void buttonsSwapped(int first, int second);
    void buttonRenamed(int position);
    void allButtonsRemoved();
    void slotChanged(int position);
    void selected(int position);

private:
    bool holds(int position) const { return position >= 0 && position < count(); }

    QStringList m_names;
    ButtonTable m_table;
    int m_selected = -1;
};
