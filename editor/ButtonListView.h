#pragma once

#include <QObject>

class MenuModel;
class QListWidget;

// Shows the model's button names in List_buttons and its selected position as the list's current
// row, and hands the row the user picks to the model. The list's own signal stays silent for what
// the model sets, and for the row that is current already; so every selection the program makes
// goes through MenuModel::select, which always signals.
class ButtonListView : public QObject
{
    Q_OBJECT
public:
    ButtonListView(MenuModel &model, QListWidget *list);

private:
    void showCurrentRow();

    MenuModel &m_model;
    QListWidget *m_list;
};
