#include "files/BesideAndRename.h"

#include "files/WholeFileCommit.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
// Hidden, beside the page: first a name of its own, the same at every write (a new name at every
// write costs the file system a new entry, more than the page's bytes), then, where that one is
// taken (another writer at work, or one that stopped half way), a name no other writer picks.
// The system generator: the global one seeds itself with hundreds of random words.
QByteArray temporaryBeside(const QByteArray &name, bool fixed)
{
    QByteArray temporary = '.' + name;
    if (!fixed)
        temporary +=
            '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
    return temporary + ".new";
}

// One of this page's own names beside it: the fixed one, or the fixed one with 16 hexadecimal
// digits.
bool isTemporaryOf(const QByteArray &entry, const QByteArray &name)
{
    const QByteArray fixed = temporaryBeside(name, true);
    if (entry == fixed)
        return true;
    const QByteArray start = '.' + name + '.';
    if (entry.size() != start.size() + 16 + 4 || !entry.startsWith(start) || !entry.endsWith(".new"))
        return false;
    const QByteArray digits = entry.mid(start.size(), 16);
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The page's own temporary files that a writer killed half way left, older than a minute: a
// younger one may be another writer's at work. Looked for only when the fixed name is taken.
void removeLeftovers(int folder, const QByteArray &name)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!entries) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    const time_t aMinuteAgo = ::time(nullptr) - 60;
    while (const dirent *entry = ::readdir(entries)) {
        struct stat status = {};
        if (isTemporaryOf(entry->d_name, name) &&
            ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            status.st_mtime < aMinuteAgo)
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

int createBeside(int folder, const QByteArray &name, mode_t mode, QByteArray &temporary)
{
    int fd = -1;
    bool leftoversRemoved = false;
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        temporary = temporaryBeside(name, attempt == 0);
        fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            break;
        if (fd < 0 && attempt == 0 && !std::exchange(leftoversRemoved, true)) {
            removeLeftovers(folder, name);
            fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        }
    }
    return fd;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        // A short write says nothing; the next one tells why (a full disk, a size limit).
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

QString failedWith(int error, int folder, const QByteArray &temporary)
{
    ::unlinkat(folder, temporary.constData(), 0);
    return qt_error_string(error);
}
} // namespace

OpenFolder::OpenFolder(const QString &path)
    : m_path(path.isEmpty() || path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/')),
      m_fd(::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
      m_openError(m_fd < 0 ? errno : 0)
{}

OpenFolder::~OpenFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool OpenFolder::holdsFileOrLink(const QString &name) const
{
    struct stat status = {};
    return ::fstatat(m_fd, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode));
}

bool OpenFolder::holdsBytes(const QString &name, const QByteArray &bytes) const
{
    const int descriptor = ::openat(m_fd, QFile::encodeName(name).constData(),
                                    O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return false;
    struct stat status = {};
    bool same = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size == bytes.size();
    // One byte more than expected tells a file that grew since.
    QByteArray held(bytes.size() + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (same && got < held.size()) {
        const ssize_t part = ::read(descriptor, held.data() + got, size_t(held.size() - got));
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0)
            break;
        got += part;
    }
    ::close(descriptor);
    return same && got == bytes.size() && QByteArrayView(held.constData(), got) == bytes;
}

std::optional<QString> OpenFolder::writeBeside(const QString &name, const QByteArray &bytes,
                                               Beside &beside) const
{
    std::optional<QString> reason = tryWriteBeside(name, bytes, beside);
    // A name that was taken is another writer's.
    if (reason)
        beside.temporary.clear();
    return reason;
}

std::optional<QString> OpenFolder::tryWriteBeside(const QString &name, const QByteArray &bytes,
                                                  Beside &beside) const
{
    if (m_fd < 0)
        return qt_error_string(m_openError);
    beside = Beside();
    beside.entry = QFile::encodeName(name);
    struct stat old = {};
    const bool somethingThere = ::fstatat(m_fd, beside.entry.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (somethingThere && S_ISLNK(old.st_mode))
        return linkInTheWay(pathOf(name));
    beside.oldPageThere = somethingThere && S_ISREG(old.st_mode);
    // Born with the old page's permissions where the umask allows, so that it is never readable
    // by more than the old one; changing them is a write to the disk, so only where it did not.
    const mode_t wanted = beside.oldPageThere ? old.st_mode & 07777 : 0666;
    const int fd = createBeside(m_fd, beside.entry, wanted, beside.temporary);
    if (fd < 0)
        return qt_error_string(errno);
    struct stat born = {};
    if (beside.oldPageThere && (::fstat(fd, &born) != 0 || (born.st_mode & 07777) != wanted))
        ::fchmod(fd, wanted);
    const bool written = writeAll(fd, bytes);
    const int writeError = errno;
    if (::close(fd) != 0 && written)
        return failedWith(errno, m_fd, beside.temporary);
    if (!written)
        return failedWith(writeError, m_fd, beside.temporary);
    return std::nullopt;
}

// An exchange, and the old page waits under the temporary name until finish. A plain rename over
// an old file makes ext4 start writing the new one out at once (its guard against empty files
// after a crash), which costs more than the page; the pages take that risk (above).
std::optional<QString> OpenFolder::putInPlace(Beside &beside) const
{
    const char *temporary = beside.temporary.constData();
    const char *entry = beside.entry.constData();
    if (beside.oldPageThere && ::renameat2(m_fd, temporary, m_fd, entry, RENAME_EXCHANGE) == 0) {
        beside.exchanged = beside.placed = true;
        return std::nullopt;
    }
    // No old page, or a file system that cannot exchange.
    if (::renameat(m_fd, temporary, m_fd, entry) == 0) {
        beside.placed = true;
        return std::nullopt;
    }
    return failedWith(errno, m_fd, std::exchange(beside.temporary, QByteArray()));
}

void OpenFolder::takeBack(Beside &beside) const
{
    const char *temporary = beside.temporary.constData();
    if (beside.temporary.isEmpty())
        return;
    if (beside.exchanged)
        ::renameat2(m_fd, temporary, m_fd, beside.entry.constData(), RENAME_EXCHANGE);
    // A page that was not there before goes; one renamed over cannot come back.
    else if (beside.placed && !beside.oldPageThere)
        temporary = beside.entry.constData();
    else if (beside.placed)
        return;
    ::unlinkat(m_fd, temporary, 0);
    beside.placed = beside.exchanged = false;
}

void OpenFolder::finish(const Beside &beside) const
{
    if (beside.exchanged)
        ::unlinkat(m_fd, beside.temporary.constData(), 0);
}

std::optional<QString> OpenFolder::writeBesideAndRename(const QString &name, const QByteArray &bytes) const
{
    Beside beside;
    if (std::optional<QString> reason = writeBeside(name, bytes, beside))
        return reason;
    if (std::optional<QString> reason = putInPlace(beside))
        return reason;
    finish(beside);
    return std::nullopt;
}
