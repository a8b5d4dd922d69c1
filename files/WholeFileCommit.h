#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <optional>

// Opens a QSaveFile so that commitWhole can see every failed write. Buffered, Qt 6.4 loses an
// error of the last flush and commits a cut file.
bool openForWholeWrite(QSaveFile &file);

// Writes all of bytes and commits; on any failure the old file stays as it was and the reason
// is given.
std::optional<QString> commitWhole(QSaveFile &file, const QByteArray &bytes);

// QSaveFile writes through a symbolic link into whatever it names. When path is a link, the
// reason it is not replaced ("is a link to …; not replaced"); otherwise none.
std::optional<QString> linkInTheWay(const QString &path);
