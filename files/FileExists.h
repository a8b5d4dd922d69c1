#pragma once

#include <QString>

// True when folder (empty: the current directory) holds an ordinary file or a symbolic link of
// that name, in any letter case. A link counts whatever it names, nothing included: a page is
// never written through one. Folders and hidden files do not count; an error answers false.
bool FileExists(const QString &folder, const QString &name);
