/*
 * Finds the data folder by probing the disk relative to the executable, and returns it ready for a
 * file name to be appended.
 */
#include "model/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace AppFolder {

QString withTrailingSeparator(const QString &folder)
{
    QString path = folder;
    // Stops at one character so that a root survives; an empty path becomes "/".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString forExecutableDir(const QString &executableDir)
{
    const QDir dir(executableDir);
    // For /usr/bin this probes /usr/bin/../share/zelkor, and cleanPath() makes it
    // /usr/share/zelkor.
    const QString installed = dir.absoluteFilePath(QStringLiteral("../share/zelkor"));
    if (QFileInfo(installed).isDir())
        return withTrailingSeparator(QDir::cleanPath(installed));
    return withTrailingSeparator(QDir::cleanPath(dir.absolutePath()));
}

QString current()
{
    return forExecutableDir(QCoreApplication::applicationDirPath());
}

} // namespace AppFolder
