#include "files/SaveWatch.h"

#include "files/KernelNotices.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cstring>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

SaveWatch::SaveWatch(const QString &path, QObject *parent) : QObject(parent)
{
    const QFileInfo named(path);
    const QString target = named.isSymLink() ? named.symLinkTarget() : named.absoluteFilePath();
    const QFileInfo file(target);
    m_name = QFile::encodeName(file.fileName());
    m_descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_descriptor < 0)
        return;
    if (::inotify_add_watch(m_descriptor, QFile::encodeName(file.absolutePath()).constData(),
                            IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF |
                                IN_MOVE_SELF | IN_ONLYDIR) < 0)
        return;
    m_folder = file.absolutePath();
    struct stat status = {};
    if (::stat(QFile::encodeName(m_folder).constData(), &status) == 0)
        m_folderIdentity = {status.st_dev, status.st_ino};
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SaveWatch::readNotices);
}

SaveWatch::~SaveWatch()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void SaveWatch::readNotices()
{
    bool saves = false;
    bool lost = false;
    bool gone = false;
    takeKernelNotices(m_descriptor, [&](const inotify_event &event) {
        lost = lost || (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED));
        const bool named = event.len > 0 && std::strcmp(event.name, m_name.constData()) == 0;
        gone = gone || (named && (event.mask & (IN_DELETE | IN_MOVED_FROM)));
        if (event.mask & (IN_DELETE | IN_MOVED_FROM))
            return;
        // Lost notices may have held a save; the name is padded with NULs to its length.
        saves = saves || (event.mask & IN_Q_OVERFLOW) ||
                (event.len > 0 && std::strcmp(event.name, m_name.constData()) == 0);
    });
    // Notices read together are of one save.
    if (saves)
        emit saved();
    // A folder still held open (by a file in it) tells no deletion of its own: once the file has
    // gone, look whether the path still names the folder watched.
    if (gone && !lost)
        QTimer::singleShot(FolderLookMs, this, [this] {
            struct stat status = {};
            const bool same = ::stat(QFile::encodeName(m_folder).constData(), &status) == 0 &&
                              std::pair(status.st_dev, status.st_ino) == m_folderIdentity;
            if (!same && m_notifier->isEnabled()) {
                m_notifier->setEnabled(false);
                emit folderLost();
            }
        });
    if (lost && m_notifier->isEnabled()) {
        // The watch is gone with the folder: a later folder of that name is another.
        m_notifier->setEnabled(false);
        emit folderLost();
    }
}
