#include "desktop/ShellItem.h"

#include <QDir>
#include <QRegularExpression>

namespace {
bool isAddress(const QString &item)
{
    static const QRegularExpression scheme(QStringLiteral("^(https?|ftp|mailto|file):"),
                                           QRegularExpression::CaseInsensitiveOption);
    return scheme.match(item).hasMatch();
}

QDir baseFolder(const QString &workingFolder)
{
    const bool usable = !workingFolder.isEmpty() && QDir::isAbsolutePath(workingFolder) &&
                        QDir(workingFolder).exists();
    return usable ? QDir(workingFolder) : QDir::current();
}
} // namespace

QUrl urlForShellItem(const QString &item, const QString &workingFolder)
{
    if (isAddress(item))
        return QUrl(item, QUrl::TolerantMode);
    return QUrl::fromLocalFile(QDir::cleanPath(baseFolder(workingFolder).absoluteFilePath(item)));
}
