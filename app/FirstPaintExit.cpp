#include "app/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {
// Watches the whole program: the window paints nothing of its own where its opaque background
// covers it, so its first frame is the first paint of any of its parts. The quit waits in the
// queue until the frame is painted through and flushed.
class FirstPaintWatcher : public QObject
{
public:
    explicit FirstPaintWatcher(QWidget *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
};
} // namespace

void exitAtFirstPaintIfAsked(QWidget *window)
{
    if (qEnvironmentVariableIsSet("ZELKOR_EXIT_AT_FIRST_PAINT"))
        QCoreApplication::instance()->installEventFilter(new FirstPaintWatcher(window));
}
