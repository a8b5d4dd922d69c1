#include "live/PagesFolderTip.h"

#include <QDir>

QString pagesFolderLine()
{
    // A current folder that has been removed has no path.
    const QString folder = QDir::currentPath();
    return folder.isEmpty() ? QStringLiteral("The folder the pages go into no longer exists.")
                            : QStringLiteral("The pages go into ") + QDir::toNativeSeparators(folder);
}
