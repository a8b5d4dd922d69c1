#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Writes bytes into a new file beside path and renames it over path: the old file stays whole
// until the new one is complete, and no reader ever sees a part of either. Nothing is synced to
// the disk: should the whole system stop before it writes the file out, the page may come back
// old or empty, never cut. That suits files the program can write again at any time (pages come
// from their scheme); the user's own work goes through QSaveFile, which syncs. An existing file
// keeps its permissions; a new one gets 0666 less the umask. The reason, on failure.
std::optional<QString> writeBesideAndRename(const QString &path, const QByteArray &bytes);
