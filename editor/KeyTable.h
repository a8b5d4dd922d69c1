#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// A key of the main window: it does what a click on one of its pictures does, triggers one of its
// actions (the list operations), or runs one of the window's verbs that no picture has, wherever
// the focus is.
struct KeyBinding {
    QList<QKeySequence> keys;
    QString shown;           // the key as tips, menus and the help guide name it
    QString does;            // the picture it clicks, the action it triggers (by object name) or the verb
    QStringList tips;        // the controls whose tips name it
    QString listDoes;        // a list operation's word in the list's tip ("adds"); empty: none
    bool inListOnly = false; // only while the list has the focus, and named nowhere
};

const QList<KeyBinding> &keyTable();

// Every key of the table works in the window; the tips of its pictures, and of the list, name
// them, and so does each action's entry in a menu. A key whose does names one of verbs runs that.
void installKeys(QWidget *window, const QHash<QString, std::function<void()>> &verbs = {});
