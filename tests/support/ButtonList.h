#pragma once

#include <QAbstractItemView>
#include <QRect>
#include <QString>

// List_buttons as the user sees it through its view: the rows' texts, the current row, and a
// row picked as a click or an arrow key picks it.
inline int currentRow(const QAbstractItemView *list)
{
    return list->currentIndex().row();
}

inline int rowCount(const QAbstractItemView *list)
{
    return list->model()->rowCount();
}

inline QString rowText(const QAbstractItemView *list, int row)
{
    return list->model()->index(row, 0).data().toString();
}

inline QRect rowRect(const QAbstractItemView *list, int row)
{
    return list->visualRect(list->model()->index(row, 0));
}

inline void pickRow(QAbstractItemView *list, int row)
{
    list->setCurrentIndex(list->model()->index(row, 0));
}
