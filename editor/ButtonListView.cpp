/*
 * Keeps the list in step with the model through the model's signals and passes the user's picks
 * back to MenuModel::select. Positions serve directly as rows, so the list must take every change
 * in the order the model made it. Blocking the list's signals stops such a change from coming back
 * as a selection.
 */
#include "editor/ButtonListView.h"

#include "model/MenuModel.h"

#include <QListWidget>
#include <QSignalBlocker>

ButtonListView::ButtonListView(MenuModel &model, QListWidget *list)
    : QObject(list), m_model(model), m_list(list)
{
    connect(&model, &MenuModel::buttonAppended, this, [this](int position) {
        const QSignalBlocker quiet(m_list);
        m_list->addItem(m_model.name(position));
    });
    connect(&model, &MenuModel::buttonRemoved, this, [this](int position) {
        {
            // Taking out the current row makes the list pick another by itself; showCurrentRow
            // then restores the model's choice.
            const QSignalBlocker quiet(m_list);
            // takeItem gives up ownership, so the item is deleted here.
            delete m_list->takeItem(position);
        }
        showCurrentRow();
    });
    connect(&model, &MenuModel::buttonsSwapped, this, [this](int first, int second) {
        m_list->item(first)->setText(m_model.name(first));
        m_list->item(second)->setText(m_model.name(second));
    });
    connect(&model, &MenuModel::buttonRenamed, this,
            [this](int position) { m_list->item(position)->setText(m_model.name(position)); });
    connect(&model, &MenuModel::allButtonsRemoved, this, [this] {
        const QSignalBlocker quiet(m_list);
        m_list->clear();
    });
    connect(&model, &MenuModel::selected, this, &ButtonListView::showCurrentRow);
    connect(list, &QListWidget::currentRowChanged, &model, &MenuModel::select);
}

void ButtonListView::showCurrentRow()
{
    const QSignalBlocker quiet(m_list);
    m_list->setCurrentRow(m_model.selectedRow());
}
