#include "files/FileExists.h"

#include <QDir>
#include <QFileInfo>

bool FileExists(const QString &folder, const QString &name)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    // System lists the links that name nothing; Dirs those that name a folder.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0 && (entry.isFile() || entry.isSymLink()))
            return true;
    }
    return false;
}
