#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// A key of the main window: it does what a click on one of its pictures does, or triggers one of
// its actions (the list operations), wherever the focus is.
struct KeyBinding {
    QList<QKeySequence> keys;
    QString shown;           // the key as tips, menus and the help guide name it
    QString does;            // the picture it clicks or the action it triggers, by object name
    QStringList tips;        // the controls whose tips name it
    QString listDoes;        // a list operation's word in the list's tip ("adds"); empty: none
    bool inListOnly = false; // only while the list has the focus, and named nowhere
};

const QList<KeyBinding> &keyTable();

// Every key of the table works in the window; the tips of its pictures, and of the list, name
// them, and so does each action's entry in a menu.
void installKeys(QWidget *window);
