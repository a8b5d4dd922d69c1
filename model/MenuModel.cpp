/*
 * Keeps a list of names and a table of slots in step, so that row i and slot i describe the same
 * button, and reports changes through the item model's signals. insertRows, removeRows and
 * moveRows do the shifting between their begin and end calls; insertButton, removeButton,
 * moveButtons and a swap of neighbours go through them. A removal or a move can bring a sub-button
 * to the front, so both finish with keepFirstButtonOnTop. The list may be shorter or longer than
 * the table, so writers check for a row, a slot or both. Insertions and removals adjust the
 * selected position silently; here only select() signals it.
 */
#include "model/MenuModel.h"

#include "model/Submenus.h"

std::optional<ButtonField> MenuModel::fieldOf(int role)
{
    // Value roles are consecutive, so the offset is the field's place in AllButtonFields.
    // SubButtonRole sits one past the last value, fails the upper bound and gives no field, as do
    // the built-in Qt roles below FirstValueRole.
    const int value = role - FirstValueRole;
    if (value < 0 || value >= int(AllButtonFields.size()))
        return std::nullopt;
    return AllButtonFields[std::size_t(value)];
}

MenuModel::MenuModel(QObject *parent) : QAbstractItemModel(parent)
{
    setObjectName(QStringLiteral("MenuModel"));
}

QModelIndex MenuModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex asks rowCount and columnCount, so a row out of range, a column other than 0 or a
    // valid parent gives an invalid index. Callers such as setValue rely on that to tell a slot
    // without a row.
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex MenuModel::parent(const QModelIndex &) const
{
    return {};
}

int MenuModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a button, and buttons have no children here: a sub-button is a row of the
    // same flat list, told apart by its role.
    return parent.isValid() ? 0 : count();
}

int MenuModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant MenuModel::data(const QModelIndex &index, int role) const
{
    // Past this check the row is known to lie within m_names, so the direct subscripts below need
    // no bounds test of their own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_names[index.row()];
    if (const std::optional<ButtonField> field = fieldOf(role))
        return m_table.value(index.row(), *field);
    // This is -1 for a top button, and also for a row past the table's last slot, which therefore
    // reads as a top button.
    const int parent = parentPosition(m_table, count(), index.row());
    if (role == SubButtonRole)
        return parent >= 0;
    // The indent shows the level; a screen reader says it.
    if (role == Qt::AccessibleDescriptionRole && parent >= 0)
        return QStringLiteral("sub-button of %1").arg(m_names[parent]);
    return {};
}

bool MenuModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    if (role == Qt::EditRole) {
        renameButton(index.row(), value.toString());
        return true;
    }
    const std::optional<ButtonField> field = fieldOf(role);
    // setValue ignores a row without a slot and reports nothing, so the refusal has to be found
    // here to return false. SubButtonRole has no field and is refused too: the mark changes
    // through setSubButton.
    if (!field || !ButtonTable::hasSlot(index.row()))
        return false;
    setValue(index.row(), *field, value.toString());
    return true;
}

// Names change through the rename, never in the list itself.
Qt::ItemFlags MenuModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

QHash<int, QByteArray> MenuModel::roleNames() const
{
    // The base class's names are not merged in, so a delegate sees just the ones listed here.
    // valueNames is indexed by the field's number and must stay in ButtonField's order.
    QHash<int, QByteArray> names{{Qt::DisplayRole, "name"}};
    static const char *const valueNames[] = {"Normal_Button", "Mouse_Over",      "On_Click",  "HighLight",
                                             "Link_To",       "Status_Bar_Text", "Img_Width", "Img_Height"};
    for (ButtonField field : AllButtonFields)
        names.insert(roleOf(field), valueNames[std::size_t(field)]);
    names.insert(SubButtonRole, "subButton");
    return names;
}

bool MenuModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // A row equal to the count is allowed and adds at the end. The parameter count hides the
    // method of the same name, hence this->count().
    if (parent.isValid() || row < 0 || row > this->count() || count < 1)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    // Runs from the last slot upwards, so that each entry is read before it is overwritten. With
    // one row inserted at 2, slot 4 takes slot 3, then slot 3 takes slot 2; the other direction
    // would copy slot 2 into all that follow.
    for (int slot = ButtonTable::SlotCount - 1; slot >= row + count; --slot)
        m_table.setEntry(slot, m_table.entry(slot - count));
    for (int added = row; added < row + count; ++added) {
        m_names.insert(added, QString());
        m_table.clear(added);
    }
    // The same button stays selected: with 3 selected, two rows inserted at 1 make it 5. No
    // selection is -1 and never reaches row, so it stays -1.
    if (m_selected >= row)
        m_selected += count;
    endInsertRows();
    return true;
}

bool MenuModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > this->count())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    const int before = this->count();
    // Runs downwards for the same reason that the insertion runs upwards. Of five buttons,
    // removing two at row 1 copies slots 3 and 4 into 1 and 2, and the loop after it clears 3 and
    // 4. Slots past the old end of the list are not touched.
    for (int slot = row; slot < before - count; ++slot)
        m_table.setEntry(slot, m_table.entry(slot + count));
    for (int freed = before - count; freed < before; ++freed)
        m_table.clear(freed);
    m_names.remove(row, count);
    // A selection behind the removed run moves up with its button, one inside the run is dropped,
    // and one before it stays.
    if (m_selected >= row + count)
        m_selected -= count;
    else if (m_selected >= row)
        m_selected = -1;
    endRemoveRows();
    // Comes after endRemoveRows because it may emit dataChanged, which views must not receive
    // while a removal is still open.
    keepFirstButtonOnTop();
    return true;
}

bool MenuModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                         const QModelIndex &destinationParent, int destinationChild)
{
    // destinationChild names the row to go before, counted as the rows stand before the move. The
    // row itself and the one after it would both leave the button where it is, and beginMoveRows
    // does not accept them.
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || !holds(sourceRow) ||
        destinationChild < 0 || destinationChild > this->count() || destinationChild == sourceRow ||
        destinationChild == sourceRow + 1)
        return false;
    beginMoveRows(sourceParent, sourceRow, sourceRow, destinationParent, destinationChild);
    // Taking the row out shifts those behind it up by one. Row 1 moved before row 4 ends at 3,
    // while row 3 moved before row 1 ends at 1.
    const int target = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    const int step = target > sourceRow ? 1 : -1;
    // Neighbour by neighbour, so a slot beyond the table stays where it is, as a swap leaves it.
    for (int at = sourceRow; at != target; at += step)
        m_table.swap(at, at + step);
    m_names.move(sourceRow, target);
    endMoveRows();
    keepFirstButtonOnTop();
    return true;
}

void MenuModel::appendButton(const QString &name)
{
    // Does not go through insertRows, which would clear the slot: a value written ahead for this
    // position shows as soon as the row exists.
    const int position = count();
    beginInsertRows({}, position, position);
    m_names << name;
    endInsertRows();
}

void MenuModel::insertButton(int position, const QString &name, const ButtonEntry &entry)
{
    // A position outside the list leaves names and table untouched.
    if (!insertRows(position, 1))
        return;
    m_names[position] = name;
    m_table.setEntry(position, entry);
    const QModelIndex changed = index(position, 0);
    // Views were told of the row while it was still empty, so they need this second signal to read
    // the name and values.
    emit dataChanged(changed, changed);
}

void MenuModel::removeButton(int position)
{
    removeRows(position, 1);
}

void MenuModel::swapButtons(int first, int second)
{
    if (!holds(first) || !holds(second) || first == second)
        return;
    const auto [low, high] = std::minmax(first, second);
    // Moving the lower neighbour up by one place is the same as a swap, and views then see one row
    // move instead of two rows changing their content.
    if (high == low + 1) {
        moveRows({}, high, 1, {}, low);
        return;
    }
    m_names.swapItemsAt(low, high);
    m_table.swap(low, high);
    emit dataChanged(index(low, 0), index(low, 0));
    emit dataChanged(index(high, 0), index(high, 0));
}

void MenuModel::moveButtons(int first, int count, int to)
{
    // A target inside the run or at either of its edges would change nothing, so it is refused
    // together with a run that does not lie wholly in the list.
    if (count < 1 || !holds(first) || !holds(first + count - 1) || to < 0 || to > this->count() ||
        (to >= first && to <= first + count))
        return;
    // One row at a time, each to its place in the run's new order.
    for (int k = 0; k < count; ++k) {
        // Going up, the rows already moved now stand above the rest, so the next one is at first +
        // k: with first 3, count 2 and to 1, row 3 goes to 1, then 4 to 2. Going down, the run
        // closes up and the next one is always at first: with first 1, count 2 and to 5, row 1
        // goes before 5 twice, and the second lands behind the first.
        if (to < first)
            moveRows({}, first + k, 1, {}, to + k);
        else
            moveRows({}, first, 1, {}, to);
    }
}

void MenuModel::setSubButton(int position, bool sub)
{
    // An unchanged mark returns early and sends no signal, so listeners do not run for nothing.
    if (!holds(position) || m_table.entry(position).sub == sub || (sub && position == 0))
        return;
    ButtonEntry entry = m_table.entry(position);
    entry.sub = sub;
    m_table.setEntry(position, entry);
    const QModelIndex changed = index(position, 0);
    emit dataChanged(changed, changed, {SubButtonRole});
}

void MenuModel::keepFirstButtonOnTop()
{
    // Signals only when a mark was really cleared, so an ordinary move or removal is not followed
    // by a needless dataChanged.
    if (normaliseSubButtons(m_table, count()))
        emit dataChanged(index(0, 0), index(0, 0), {SubButtonRole});
}

void MenuModel::renameButton(int position, const QString &name)
{
    if (!holds(position))
        return;
    m_names[position] = name;
    const QModelIndex changed = index(position, 0);
    // Both roles are named because data() answers both from the name.
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void MenuModel::removeAllButtons()
{
    beginResetModel();
    m_names.clear();
    m_selected = -1;
    endResetModel();
}

void MenuModel::resetButtons(const QStringList &names, const ButtonTable &table)
{
    // Names, table and selection change within one reset, so no view reads new names against old
    // values.
    beginResetModel();
    m_names = names;
    m_table = table;
    m_selected = -1;
    endResetModel();
}

// A slot past the list's end is no row: its change shows once a row reaches it.
void MenuModel::slotChanged(int position)
{
    if (!holds(position))
        return;
    const QModelIndex changed = index(position, 0);
    emit dataChanged(changed, changed);
}

void MenuModel::setValue(int position, ButtonField field, const QString &text)
{
    if (!ButtonTable::hasSlot(position))
        return;
    m_table.setValue(position, field, text);
    // A slot past the end of the list is still written, but index() gives an invalid index for it
    // and nothing is signalled.
    const QModelIndex changed = index(position, 0);
    if (changed.isValid())
        emit dataChanged(changed, changed, {roleOf(field)});
}

void MenuModel::setEntry(int position, const ButtonEntry &entry)
{
    if (!ButtonTable::hasSlot(position))
        return;
    m_table.setEntry(position, entry);
    slotChanged(position);
}

void MenuModel::select(int position)
{
    m_selected = holds(position) ? position : -1;
    emit selected(m_selected);
}

void MenuModel::whenChanged(const QObject *context, const std::function<void()> &changed) const
{
    // The signals' arguments are dropped, since changed takes none. One edit can call it more than
    // once: insertButton sends rowsInserted and dataChanged, and a swap of distant buttons sends
    // dataChanged twice, so changed has to bear repeated calls.
    connect(this, &QAbstractItemModel::rowsInserted, context, changed);
    connect(this, &QAbstractItemModel::rowsRemoved, context, changed);
    connect(this, &QAbstractItemModel::rowsMoved, context, changed);
    connect(this, &QAbstractItemModel::dataChanged, context, changed);
    connect(this, &QAbstractItemModel::modelReset, context, changed);
}
