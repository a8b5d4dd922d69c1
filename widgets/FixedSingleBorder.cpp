/*
 * Sets a window's flags and fixed size, then attaches an event filter that asks for the border at
 * each show and queues the undoing of a minimise.
 */
#include "widgets/FixedSingleBorder.h"

#include "widgets/WindowHints.h"

#include <QEvent>
#include <QWidget>

namespace {
class FixedSingleBorderKeeper : public QObject
{
public:
    explicit FixedSingleBorderKeeper(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Show)
            WindowHints::askFixedSingleBorder(m_window);
        else if (event->type() == QEvent::WindowStateChange && m_window->isMinimized())
            // Not from inside the window manager's own state change.
            QMetaObject::invokeMethod(
                m_window,
                [window = m_window] { window->setWindowState(window->windowState() & ~Qt::WindowMinimized); },
                Qt::QueuedConnection);
        // The events are only observed; the window still handles them itself.
        return false;
    }

private:
    QWidget *m_window;
};
} // namespace

void giveFixedSingleBorder(QWidget *window, QSize size)
{
    // Changing the flags hides a window that is already showing, so this belongs before the first
    // show.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(size);
    // The window is its parent and deletes it.
    new FixedSingleBorderKeeper(window);
}
