#pragma once

#include <QString>

namespace AppFolder {
// The path with exactly one "/" at its end; a root "/" stays "/".
QString withTrailingSeparator(const QString &folder);

// Where the program's own data lives for an executable in executableDir: an installed copy
// keeps it in <prefix>/share/zelkor, a build tree beside the executable.
QString forExecutableDir(const QString &executableDir);

// The folder of the running program's data.
QString current();
} // namespace AppFolder
