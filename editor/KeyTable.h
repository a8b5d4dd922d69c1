#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// A key that does what a click on one of the main window's pictures does.
struct KeyBinding {
    QList<QKeySequence> keys;
    QString shown;    // the key as tips and the help guide name it
    QString clicks;   // the picture it clicks
    QStringList tips; // the controls whose tips name it
    QString listDoes; // only while the list has the focus: what it does there ("adds"); empty: anywhere
};

const QList<KeyBinding> &keyTable();

// Every key of the table works in the window, and the tips of its pictures, and of the list, name
// them.
void installKeys(QWidget *window);
