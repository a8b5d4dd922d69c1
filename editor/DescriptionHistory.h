#pragma once

#include "model/MenuDescription.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUndoStack>

#include <functional>

class FieldEdit;
class QAction;
class MenuModel;
class PageOptionControls;

// Undo and redo of every change of the description: the buttons and the page-wide choices. A
// change is taken as one step once the reaction that made it has run to its end (a list operation
// and all it sets, a drop); typing in one field of one button, without the focus leaving it, is one
// step too. An undo sets the model and the page options back, and selects the button the change was
// made on.
class DescriptionHistory : public QObject
{
    Q_OBJECT
public:
    // showFields fills the fields from the selected button's slot without moving the focus. The
    // window gets the actions "undo" and "redo", and the fields leave their undo keys to it.
    DescriptionHistory(MenuModel &model, PageOptionControls &options, const QList<FieldEdit *> &fields,
                       std::function<void()> showFields, QWidget *window);

    QUndoStack &stack() { return m_stack; }
    // Fields of another window that type into the description: the undo keys work there too, and
    // the focus coming to one begins a new run of typing.
    void followTyping(QWidget *otherWindow, const QList<QWidget *> &fields);

    // The steps taken so far are history no more: a scheme loaded, a new window.
    void forget();
    void undo();
    void redo();

private:
    // A new run of typing: the focus came to a field, or another button was selected.
    void breakTyping() { ++m_typingRun; }
    bool eventFilter(QObject *watched, QEvent *event) override;

    struct State {
        MenuDescription menu;
        int selected = -1;
    };
    class Step;

    State current() const;
    // The change since the last step, as a step of its own, when there is one.
    void takeStep();
    void show(const State &state);

    MenuModel &m_model;
    PageOptionControls &m_options;
    std::function<void()> m_showFields;
    QUndoStack m_stack;
    QList<QAction *> m_actions; // undo and redo
    QSet<QObject *> m_otherFields;
    QTimer m_pending;
    State m_last;
    int m_typingRun = 0;
    bool m_showing = false;
};
