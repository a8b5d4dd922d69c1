/*
 * Shifts a sub-button's row right by narrowing the rectangle the base class paints in, and widens
 * its size hint by as much.
 */
#include "editor/SubButtonRows.h"

#include "model/MenuModel.h"

namespace {
int indentOf(const QModelIndex &index)
{
    return index.data(MenuModel::SubButtonRole).toBool() ? SubButtonRows::Indent : 0;
}
} // namespace

void SubButtonRows::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem indented = option;
    // setLeft keeps the right edge: a sub-button's row from 0 to 99 is painted from 16 to 99.
    indented.rect.setLeft(option.rect.left() + indentOf(index));
    FocusRingRows::paint(painter, indented, index);
}

QSize SubButtonRows::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return FocusRingRows::sizeHint(option, index) + QSize(indentOf(index), 0);
}
