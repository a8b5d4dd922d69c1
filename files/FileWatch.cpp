#include "files/FileWatch.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

FileWatch::FileWatch(const QString &path, QObject *parent)
    : QObject(parent), m_path(QFileInfo(path).absoluteFilePath())
{
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    m_watcher.addPath(m_path);
    m_seen = identityNow();
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { look(true); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { look(false); });
}

FileWatch::Identity FileWatch::identityNow() const
{
    struct stat status {
    };
    if (stat(QFile::encodeName(m_path).constData(), &status) != 0)
        return {};
    return {true, status.st_dev, status.st_ino, qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

// The folder tells of every file written into it, the pages beside the scheme too: only another
// inode under the name, or another size or time, is a change of the file. The file's own events
// always are, and one that removes or renames it away takes it off the watch list.
void FileWatch::look(bool fileEvent)
{
    const Identity now = identityNow();
    if (!fileEvent && now == m_seen)
        return;
    if (now.exists &&
        (now.inode != m_seen.inode || now.device != m_seen.device || !m_watcher.files().contains(m_path))) {
        m_watcher.removePath(m_path);
        m_watcher.addPath(m_path);
    }
    m_seen = now;
    emit changed();
}
