#pragma once

#include <QString>

// The shell's open call for a program without a window: the desktop's own opener (xdg-open)
// opens a document or address in its default application. True when the opener started.
bool openFromCommandLine(const QString &item);
