#pragma once

#include <QStringList>

class QTextStream;

// `zelkor preview [--frames X|2|3|4] [--modern] [--text-buttons] [--no-open] SCHEME.zlk`: writes the live-test
// pages beside the scheme, serves them on 127.0.0.1, prints their address on a line of its own,
// opens it in the browser unless --no-open, and writes them again and reloads the page whenever
// the scheme changes on disk, until SIGINT or SIGTERM, which removes its scratch pages and ends
// the process by that signal. Never touches index.htm.
// Exit codes otherwise: 1 the scheme could not be read or the pages written or served, 2 usage.
// arguments start with the program's name. Runs the event loop of the QCoreApplication.
int runPreviewCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);
