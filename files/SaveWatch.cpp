#include "files/SaveWatch.h"

#include "files/KernelNotices.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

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
                            IN_CLOSE_WRITE | IN_MOVED_TO | IN_ONLYDIR) < 0)
        return;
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
    takeKernelNotices(m_descriptor, [&](const inotify_event &event) {
        // Lost notices may have held a save; the name is padded with NULs to its length.
        saves = saves || (event.mask & IN_Q_OVERFLOW) ||
                (event.len > 0 && std::strcmp(event.name, m_name.constData()) == 0);
    });
    // Notices read together are of one save.
    if (saves)
        emit saved();
}
