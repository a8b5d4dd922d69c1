#pragma once

#include <QString>
#include <QUrl>

// What the shell's open call should open for an item: a web address as it stands, a mail
// address with what it may not hold raw (spaces, brackets) escaped, a file path (relative ones
// against the working folder, or the current directory when that is empty, ".", or a foreign
// drive path such as "c:\") as a file URL.
QUrl urlForShellItem(const QString &item, const QString &workingFolder);
