#pragma once

#include <QString>

// True when folder (empty: the current directory) holds an ordinary file of that name, in any
// letter case. Folders and hidden files do not count; an error of any kind answers false.
bool FileExists(const QString &folder, const QString &name);
