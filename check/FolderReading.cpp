/*
 * Opens folders and reads their entries through Linux system calls, working from a folder's
 * descriptor rather than from full paths. A whole listing and the update of a single name both
 * take an entry's kind from kindOf, so they agree on links and folders. A folder that can't be
 * opened has the descriptor -1 and reads as empty.
 */
#include "check/FolderReading.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenFolders::descriptor(const QString &folder)
{
    if (const auto open = m_open.constFind(folder); open != m_open.constEnd())
        return *open;
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    // A failure is stored too, so a folder that can't be opened is tried once until closeAll.
    m_open.insert(folder, descriptor);
    return descriptor;
}

void OpenFolders::closeAll()
{
    for (const int descriptor : std::as_const(m_open)) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    m_open.clear();
}

namespace {
struct EntryKind {
    bool exists = false;
    bool folder = false;
    bool link = false;
};

// As a browser's server sees it, a link to a folder is a folder. type: as the listing gives it;
// DT_UNKNOWN asks the file system, and tells whether the entry is there at all.
EntryKind kindOf(int folderDescriptor, const char *name, unsigned char type)
{
    if (type == DT_DIR)
        return {true, true, false};
    if (type != DT_LNK && type != DT_UNKNOWN)
        return {true, false, false};
    struct stat status = {};
    if (type == DT_UNKNOWN) {
        if (::fstatat(folderDescriptor, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return {};
        if (!S_ISLNK(status.st_mode))
            return {true, S_ISDIR(status.st_mode), false};
    }
    // This call follows the link. When its target is gone the call fails, and the entry still
    // exists, as a link that is no folder.
    return {true, ::fstatat(folderDescriptor, name, &status, 0) == 0 && S_ISDIR(status.st_mode), true};
}
} // namespace

// Reads on from the descriptor's current position and leaves it at the end, so it needs a
// descriptor that hasn't been listed yet.
FolderListing readListing(int folderDescriptor)
{
    FolderListing listing;
    if (folderDescriptor < 0)
        return listing;
    alignas(dirent64) char buffer[32 * 1024];
    for (;;) {
        const ssize_t length = ::getdents64(folderDescriptor, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            break;
        for (ssize_t at = 0; at < length;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer + at);
            // Moves on before the name is looked at, so that skipping "." and ".." below can't
            // loop on the same entry.
            at += entry->d_reclen;
            const char *bytes = entry->d_name;
            if (bytes[0] == '.' && (bytes[1] == '\0' || (bytes[1] == '.' && bytes[2] == '\0')))
                continue;
            const EntryKind kind = kindOf(folderDescriptor, bytes, entry->d_type);
            listing.add(QFile::decodeName(bytes), kind.folder, kind.link);
        }
    }
    return listing;
}

void updateListing(FolderListing &listing, int folderDescriptor, const QString &name)
{
    // DT_UNKNOWN makes kindOf ask the file system. With a descriptor of -1 that fails, and the
    // name is removed.
    const EntryKind kind = kindOf(folderDescriptor, QFile::encodeName(name).constData(), DT_UNKNOWN);
    if (kind.exists)
        listing.add(name, kind.folder, kind.link);
    else
        listing.remove(name);
}
