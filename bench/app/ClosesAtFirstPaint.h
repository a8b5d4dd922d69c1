#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// A window that ends the program once it has painted: the bare programs' start ends there, as
// the editor's does with ZELKOR_EXIT_AT_FIRST_PAINT.
class ClosesAtFirstPaint : public QWidget
{
protected:
    bool event(QEvent *event) override
    {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return handled;
    }
};
