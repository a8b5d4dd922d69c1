#include "app/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {
class FirstPaintWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void exitAtFirstPaintIfAsked(QWidget *window)
{
    if (qEnvironmentVariableIsSet("ZELKOR_EXIT_AT_FIRST_PAINT"))
        window->installEventFilter(new FirstPaintWatcher(window));
}
