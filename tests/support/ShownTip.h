#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

// The tip a shown control shows when the pointer rests on its middle.
inline QString shownToolTip(QWidget *control)
{
    QHelpEvent ask(QEvent::ToolTip, control->rect().center(), control->mapToGlobal(control->rect().center()));
    QApplication::sendEvent(control, &ask);
    return QToolTip::text();
}
