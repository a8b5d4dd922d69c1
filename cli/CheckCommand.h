#pragma once

#include <QStringList>

class QTextStream;

// `zelkor check [--frames X|2|3|4] [--modern] [--dir DIR] [--strict] SCHEME.zlk`: every broken
// picture, wrong size and unsafe name the pages of a scheme would have, one line each, then a
// summary. Needs no display. Exit codes: 0 no error, 1 an error (a warning too with --strict)
// or a scheme that can't be read, 2 usage error. arguments start with the program's name.
int runCheckCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);
