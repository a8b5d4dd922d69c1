#pragma once

class QWidget;

// What a window asks of an X11 window manager beyond what Qt's window flags can say; on other
// platforms these do nothing.
namespace WindowHints {
// Title bar, window menu and close box; no minimise or maximise box, no resizing. Qt's own
// _MOTIF_WM_HINTS always allow resizing. Before each showing: Qt writes its own on creation.
void askFixedSingleBorder(QWidget *window);
// Not listed in the task bar or the pager. Before the window is shown.
void askNoTaskbarEntry(QWidget *window);
} // namespace WindowHints
