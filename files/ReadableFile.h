#pragma once

#include <QFile>
#include <QString>

#include <optional>

// Opens file for reading when it is a regular file: opening a pipe or a device would wait for
// data that never comes. Otherwise the reason, "it is a folder" or the system's.
std::optional<QString> openRegularFile(QFile &file);
