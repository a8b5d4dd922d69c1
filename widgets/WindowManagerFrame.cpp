/*
 * Watches the application's native X events and emits the newly read frame when the window's frame
 * property changes.
 */
#include "widgets/WindowManagerFrame.h"

#include "widgets/WindowHints.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

WindowManagerFrame::WindowManagerFrame(QWidget *window)
    : QObject(window), m_window(window), m_extents(WindowHints::atom("_NET_FRAME_EXTENTS"))
{
    // The atom is 0 off X11, and then no filter is installed.
    if (m_extents)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowManagerFrame::~WindowManagerFrame()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowManagerFrame::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events sent by a client, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if (change->atom == m_extents && change->window == m_window->internalWinId())
        emit changed(WindowHints::reportedFrame(m_window));
    // False lets Qt handle the event as well.
    return false;
}
