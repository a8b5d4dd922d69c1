#pragma once

#include "model/ButtonTable.h"

#include <QAbstractItemModel>
#include <QStringList>

#include <functional>
#include <optional>

// The menu's buttons as an item model: one row per button in menu order, top and sub-buttons
// alike, its name the display and edit role, its eight values the roles after Qt::UserRole, held
// in a ButtonTable whose slot i belongs to row i; SubButtonRole tells a sub-button's row, which
// opens under the top button before it. The model also holds the selected position.
class MenuModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // The role of the first value; the others follow in ButtonField's order.
    static constexpr int FirstValueRole = Qt::UserRole + 1;
    static int roleOf(ButtonField field) { return FirstValueRole + int(field); }
    // True for a sub-button: one that opens under the top button before it.
    static constexpr int SubButtonRole = FirstValueRole + int(AllButtonFields.size());
    static std::optional<ButtonField> fieldOf(int role);

    explicit MenuModel(QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // A value written to a row without a slot is refused, as the table refuses it.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;
    // New rows are named "" and their slots empty; the slots below move down, and what is pushed
    // past the last slot is lost.
    bool insertRows(int row, int count, const QModelIndex &parent = {}) override;
    // The slots below move up, and the slots freed at the end empty.
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;
    // One row at a time; its slot goes with it, passing every slot in between one place.
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                  const QModelIndex &destinationParent, int destinationChild) override;

    int count() const { return int(m_names.size()); }
    const QStringList &names() const { return m_names; }
    QString name(int position) const { return m_names.value(position); }
    const ButtonTable &table() const { return m_table; }
    QString value(int position, ButtonField field) const { return m_table.value(position, field); }
    // -1 when no button is selected.
    int selectedRow() const { return m_selected; }

    // A new last button; its slot keeps what it holds.
    void appendButton(const QString &name);
    // A new button at position with these values.
    void insertButton(int position, const QString &name, const ButtonEntry &entry);
    // The slots after position move up one and the last one empties.
    void removeButton(int position);
    // Names and slots change places.
    void swapButtons(int first, int second);
    // The count buttons from first go before the button at position to (count() for the end),
    // in their order.
    void moveButtons(int first, int count, int to);
    // A sub-button opens under the nearest top button before it; the first button stays a top
    // button.
    void setSubButton(int position, bool sub);
    void renameButton(int position, const QString &name);
    // Every button goes, none is selected; the slots keep their values.
    void removeAllButtons();
    // The names as given, the table as given, nothing selected: a whole menu at once.
    void resetButtons(const QStringList &names, const ButtonTable &table);

    // A position without a slot ignores the write, like the table itself.
    void setValue(int position, ButtonField field, const QString &text);
    void setEntry(int position, const ButtonEntry &entry);
    void clearSlot(int position) { setEntry(position, ButtonEntry{}); }

    // Selects position, or none where there is no button, and always signals it: the position
    // that is selected already too.
    void select(int position);

    // Calls changed at every change of a name, a button's place or a value of a button in the
    // list, while context lives; not at a selection.
    void whenChanged(const QObject *context, const std::function<void()> &changed) const;

signals:
    void selected(int position);

private:
    bool holds(int position) const { return position >= 0 && position < count(); }
    void slotChanged(int position);
    // A first button marked as a sub-button, after a removal or a move, becomes a top button.
    void keepFirstButtonOnTop();

    QStringList m_names;
    ButtonTable m_table;
    int m_selected = -1;
};
