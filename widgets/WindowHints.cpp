/*
 * Sets and reads the X11 window properties that window managers use, over Qt's own xcb connection.
 * The functions for callers fetch that connection first and, without one, do nothing or return an
 * empty result. Property names become atoms through internAtom(), which waits for the server's
 * answer.
 */
#include "widgets/WindowHints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// xcb hands out replies allocated with malloc, which the caller must free.
template <typename T> using Reply = std::unique_ptr<T, decltype(&free)>;

xcb_atom_t internAtom(xcb_connection_t *x, const char *name)
{
    // The 0 lets the server create an atom that doesn't exist yet, so no reply means that the
    // request failed.
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The fields and bits of _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
enum MotifFlag : uint32_t { UseFunctions = 1u << 0, UseDecorations = 1u << 1 };
enum MotifFunction : uint32_t { FunctionMove = 1u << 2, FunctionClose = 1u << 5 };
enum MotifDecoration : uint32_t { DecorBorder = 1u << 1, DecorTitle = 1u << 3, DecorMenu = 1u << 4 };
} // namespace

void WindowHints::askFixedSingleBorder(QWidget *window)
{
    xcb_connection_t *x = x11Connection();
    if (!x)
        return;
    // The flags tell which of the next fields count. They come to 1 + 2 = 3, the functions to 4 +
    // 32 = 36, the decorations to 2 + 8 + 16 = 26.
    const uint32_t hints[5]{UseFunctions | UseDecorations, FunctionMove | FunctionClose,
                            DecorBorder | DecorTitle | DecorMenu, 0, 0};
    const xcb_atom_t motif = internAtom(x, "_MOTIF_WM_HINTS");
    // winId() creates the native window if there is none yet, so the property has something to sit
    // on.
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), motif, motif, 32, 5, hints);
}

void WindowHints::askNoTaskbarEntry(QWidget *window)
{
    xcb_connection_t *x = x11Connection();
    if (!x)
        return;
    // Qt keeps the states it finds when it writes its own at showing.
    const xcb_atom_t states[2]{internAtom(x, "_NET_WM_STATE_SKIP_TASKBAR"),
                               internAtom(x, "_NET_WM_STATE_SKIP_PAGER")};
    // Appending leaves states that are already set in place.
    xcb_change_property(x, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()),
                        internAtom(x, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
}

QMargins WindowHints::reportedFrame(const QWidget *window)
{
    xcb_connection_t *x = x11Connection();
    // internalWinId() is 0 before the native window exists; unlike winId(), it doesn't create one.
    if (!x || !window->internalWinId())
        return {};
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x,
                               xcb_get_property(x, 0, xcb_window_t(window->internalWinId()),
                                                internAtom(x, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &free);
    // Four 32-bit numbers make 16 bytes; a property that isn't set comes back with format 0.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return {};
    // Left, right, top, bottom.
    const auto *sides = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle two swap: 1, 2, 30, 4 becomes 1, 30,
    // 2, 4.
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

quint32 WindowHints::atom(const char *name)
{
    xcb_connection_t *x = x11Connection();
    return x ? internAtom(x, name) : 0;
}
