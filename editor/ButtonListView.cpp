/*
 * Keeps the list's current row and the model's selected position equal in both directions, with
 * m_following marking the changes that must not travel back to the model.
 */
#include "editor/ButtonListView.h"

#include "model/MenuModel.h"

#include <QListView>

ButtonListView::ButtonListView(MenuModel &model, QListView *list)
    : QObject(list), m_model(model), m_list(list)
{
    // Comes before the currentRowChanged connection because setModel gives the view a new
    // selection model; a connection to the earlier one would miss the user's picks.
    list->setModel(&model);
    const auto follow = [this] { m_following = true; };
    const auto followed = [this] {
        m_following = false;
        showCurrentRow();
    };
    connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this, follow);
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this, follow);
    connect(&model, &QAbstractItemModel::rowsAboutToBeMoved, this, follow);
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, follow);
    connect(&model, &QAbstractItemModel::rowsInserted, this, followed);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, followed);
    connect(&model, &QAbstractItemModel::rowsMoved, this, followed);
    connect(&model, &QAbstractItemModel::modelReset, this, followed);
    connect(&model, &MenuModel::selected, this, &ButtonListView::showCurrentRow);
    connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // With no current row the index is invalid and its row is -1, which goes to select
                // like any other.
                if (!m_following)
                    m_model.select(current.row());
            });
}

void ButtonListView::showCurrentRow()
{
    // Put back at the end, not cleared: a selected signal during a row change must leave the flag
    // set until that change ends.
    const bool following = m_following;
    m_following = true;
    // As a list widget sets its current row: the selection goes with it, or goes with none.
    m_list->selectionModel()->setCurrentIndex(m_model.index(m_model.selectedRow(), 0),
                                              QItemSelectionModel::ClearAndSelect);
    m_following = following;
}
