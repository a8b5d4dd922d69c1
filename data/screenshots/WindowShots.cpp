/*
 * Waits by running a nested event loop, so that windows still paint meanwhile, and saves pixmaps
 * as PNG files; a failed save is printed and returned as false, leaving the caller to go on.
 */
#include "data/screenshots/WindowShots.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace WindowShots {

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(const QPixmap &picture, const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (picture.save(path))
        return true;
    std::fprintf(stderr, "%s: cannot write %s\n",
                 qPrintable(QFileInfo(QCoreApplication::applicationFilePath()).fileName()), qPrintable(path));
    return false;
}

} // namespace WindowShots
