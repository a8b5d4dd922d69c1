#pragma once

#include <QMargins>

class QWidget;

// Between a window and an X11 window manager, what Qt's window flags can't say and what Qt learns
// too late; on other platforms these do nothing.
namespace WindowHints {
// Title bar, window menu and close box; no minimise or maximise box, no resizing. Qt's own
// _MOTIF_WM_HINTS always allow resizing. Before each showing: Qt writes its own on creation.
void askFixedSingleBorder(QWidget *window);
// Not listed in the task bar or the pager. Before the window is shown.
void askNoTaskbarEntry(QWidget *window);
// The frame the window manager reports around the window (_NET_FRAME_EXTENTS); none unreported.
QMargins reportedFrame(const QWidget *window);
// The X11 atom of that name, 0 off X11.
quint32 atom(const char *name);
} // namespace WindowHints
