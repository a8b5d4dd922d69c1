#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// A key that does what a click on one of the main window's pictures does, or one of the window's
// verbs that no picture has.
struct KeyBinding {
    QList<QKeySequence> keys;
    QString shown;    // the key as tips and the help guide name it
    QString clicks;   // the picture it clicks, or the verb it runs
    QStringList tips; // the controls whose tips name it
    QString listDoes; // only while the list has the focus: what it does there ("adds"); empty: anywhere
};

const QList<KeyBinding> &keyTable();

// Every key of the table works in the window, and the tips of its pictures, and of the list, name
// them. A key whose clicks names one of verbs runs that instead of a click.
void installKeys(QWidget *window, const QHash<QString, std::function<void()>> &verbs = {});
