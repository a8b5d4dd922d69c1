/*
 * Runs xdg-open detached, so the opened application can outlive this program.
 */
#include "desktop/DesktopOpen.h"

#include <QProcess>

bool openFromCommandLine(const QString &item)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), {item});
}
