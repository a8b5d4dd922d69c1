/*
 * Looks at what kind of thing the path names first, and opens it only afterwards.
 */
#include "files/ReadableFile.h"

#include <QFileInfo>

std::optional<QString> openRegularFile(QFile &file)
{
    const QFileInfo info(file.fileName());
    // A missing path goes on to open(), whose error gives the reason.
    if (info.exists() && !info.isFile())
        return info.isDir() ? QStringLiteral("it is a folder") : QStringLiteral("it is not a regular file");
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return std::nullopt;
}
