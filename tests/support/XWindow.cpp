/*
 * Asks the X server itself about a widget's window, over Qt's own connection, and drives the
 * pointer through the xdotool program. The queries send a request and wait for its reply; without
 * an X11 platform, a native window or a reply they return an empty or false result. Window state
 * and pointer input thus come from outside the toolkit, as a window manager or a user would meet
 * them.
 */
#include "tests/support/XWindow.h"

#include <QGuiApplication>
#include <QProcess>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// xcb hands over each reply as malloc'd memory that the caller must free.
template <typename T> using Reply = std::unique_ptr<T, decltype(&free)>;

xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *x, const char *name)
{
    // The 0 makes the server create an atom it does not know yet, so only a failed request gives
    // XCB_ATOM_NONE.
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t windowId(const QWidget *window)
{
    // Gives 0 while the widget has no native window; winId() would create one and so change what
    // is being tested.
    return xcb_window_t(window->internalWinId());
}
} // namespace

QList<quint32> XWindow::values(const QWidget *window, const char *property)
{
    xcb_connection_t *x = connection();
    if (!x || !windowId(window))
        return {};
    // The length counts units of four bytes, so at most 64 values are read.
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            x, xcb_get_property(x, 0, windowId(window), atom(x, property), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr),
        &free);
    if (!reply || reply->format != 32)
        return {};
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // The value's length is in bytes here: 12 bytes give three values.
    return QList<quint32>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

QStringList XWindow::atomNames(const QWidget *window, const char *property)
{
    xcb_connection_t *x = connection();
    QStringList names;
    // Without a connection values() is empty, so the loop never uses a null one.
    for (const quint32 value : values(window, property)) {
        const Reply<xcb_get_atom_name_reply_t> reply(
            xcb_get_atom_name_reply(x, xcb_get_atom_name(x, value), nullptr), &free);
        if (reply)
            names << QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                                         xcb_get_atom_name_name_length(reply.get()));
    }
    return names;
}

bool XWindow::isViewable(const QWidget *window)
{
    xcb_connection_t *x = connection();
    if (!x || !windowId(window))
        return false;
    const Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, windowId(window)), nullptr), &free);
    // Viewable means that the window and all its ancestors are mapped; a mapped window inside an
    // unmapped frame does not count.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

QRect XWindow::geometry(const QWidget *window)
{
    xcb_connection_t *x = connection();
    if (!x || !windowId(window))
        return {};
    const Reply<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, windowId(window)), nullptr), &free);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // The geometry reply places a window relative to its parent, which may be a window manager's
    // frame. Translating its corner (0, 0) to the root gives the place on the screen; only the
    // size comes from the first reply.
    const Reply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, windowId(window), root, 0, 0),
                                        nullptr),
        &free);
    if (!size || !place)
        return {};
    return QRect(place->dst_x, place->dst_y, size->width, size->height);
}

void XWindow::askToMinimise(const QWidget *window)
{
    xcb_connection_t *x = connection();
    if (!x || !windowId(window))
        return;
    constexpr quint32 IconicState = 3;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = windowId(window);
    message.type = atom(x, "WM_CHANGE_STATE");
    message.data.data32[0] = IconicState;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Sent to the root with these two masks, the message reaches the window manager, which decides
    // whether to minimise; nothing here waits for that.
    xcb_send_event(x, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    // Without the flush the request could stay in xcb's buffer.
    xcb_flush(x);
}

namespace {
// The X server takes the steps in order, so a press lands where the move before it went.
bool xdotool(const QStringList &steps)
{
    // Blocks until xdotool ends; one that cannot be started counts as failure too.
    return QProcess::execute(QStringLiteral("xdotool"), steps) == 0;
}

QStringList moveStep(QPoint position)
{
    return {QStringLiteral("mousemove"), QString::number(position.x()), QString::number(position.y())};
}
} // namespace

bool XPointer::moveTo(QPoint position)
{
    return xdotool(moveStep(position));
}

bool XPointer::clickAt(QPoint position)
{
    // Both steps go to one xdotool run: for (10, 20) it is "mousemove 10 20 click 1", where the
    // last 1 is the left button.
    return xdotool(moveStep(position) + QStringList{QStringLiteral("click"), QStringLiteral("1")});
}
