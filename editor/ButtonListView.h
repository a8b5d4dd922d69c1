#pragma once

#include <QObject>

class MenuModel;
class QListView;

// List_buttons as a view of the model: its rows are the model's, its current row the model's
// selected position, and the row the user picks goes to the model. The view's own changes of its
// current row while the model's rows change are not the user's and go nowhere; so every selection
// the program makes goes through MenuModel::select, which always signals.
class ButtonListView : public QObject
{
    Q_OBJECT
public:
    ButtonListView(MenuModel &model, QListView *list);

private:
    void showCurrentRow();

    MenuModel &m_model;
    QListView *m_list;
    bool m_following = false;
};
