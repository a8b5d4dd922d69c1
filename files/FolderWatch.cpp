#include "files/FolderWatch.h"

#include "files/KernelNotices.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {
constexpr uint32_t Events = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE |
                            IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr uint32_t NameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

// File systems whose folders other computers (or a program behind FUSE) change too: the kernel
// tells of no change it did not make itself.
bool changedElsewhereToo(int folderDescriptor)
{
    static constexpr decltype(statfs::f_type) shared[] = {
        NFS_SUPER_MAGIC, SMB_SUPER_MAGIC,  CIFS_SUPER_MAGIC, SMB2_SUPER_MAGIC, FUSE_SUPER_MAGIC,
        V9FS_MAGIC,      CEPH_SUPER_MAGIC, AFS_SUPER_MAGIC,  AFS_FS_MAGIC,     CODA_SUPER_MAGIC};
    struct statfs system = {};
    return ::fstatfs(folderDescriptor, &system) != 0 ||
           std::find(std::begin(shared), std::end(shared), system.f_type) != std::end(shared);
}
} // namespace

KernelFolderWatch::KernelFolderWatch() : m_descriptor(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

KernelFolderWatch::~KernelFolderWatch()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::optional<int> KernelFolderWatch::watch(int folderDescriptor)
{
    if (m_descriptor < 0 || folderDescriptor < 0 || changedElsewhereToo(folderDescriptor))
        return std::nullopt;
    // Through the descriptor, not a path: the watch is on the folder that was opened, even if
    // its path names another by now.
    const QByteArray opened = "/proc/self/fd/" + QByteArray::number(folderDescriptor);
    const int watch = ::inotify_add_watch(m_descriptor, opened.constData(), Events);
    if (watch < 0)
        return std::nullopt;
    return watch;
}

void KernelFolderWatch::unwatch(int watch)
{
    if (m_descriptor >= 0)
        ::inotify_rm_watch(m_descriptor, watch);
}

FolderNotices KernelFolderWatch::takeNotices()
{
    FolderNotices taken;
    if (m_descriptor < 0)
        return taken;
    takeKernelNotices(m_descriptor, [&](const inotify_event &event) {
        if (event.mask & IN_Q_OVERFLOW) {
            taken.overflowed = true;
            return;
        }
        // Padded with NULs to its length.
        const QString name = event.len > 0 ? QFile::decodeName(event.name) : QString();
        taken.notices << FolderNotice{event.wd, name, (event.mask & NameEvents) != 0};
    });
    return taken;
}
