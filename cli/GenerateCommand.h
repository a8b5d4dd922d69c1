#pragma once

#include <QStringList>

class QTextStream;

// `zelkor generate [--frames X|2|3|4] [--dir DIR] [--force] [--modern] [--text-buttons] SCHEME.zlk`: the pages of a scheme,
// written by the same writer as the window's write-code action. Needs no display.
// Exit codes: 0 written, 1 a file could not be read or written (or index.htm exists without
// --force), 2 usage error. arguments start with the program's name.
int runGenerateCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);
