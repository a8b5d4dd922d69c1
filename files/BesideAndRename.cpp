#include "files/BesideAndRename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Hidden, and a name no other writer picks. The system generator: the global one seeds itself
// with hundreds of random words, which costs more than writing a page.
QByteArray temporaryBeside(const QString &path)
{
    const QFileInfo info(path);
    const QString name = QStringLiteral(".%1.%2.new")
                             .arg(info.fileName())
                             .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    return QFile::encodeName(info.dir().filePath(name));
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

// Puts the new file in the place of an old page: an exchange, then the old one goes. A plain
// rename over an old file makes ext4 start writing the new one out at once (its guard against
// empty files after a crash), which costs more than the page; the pages take that risk (above).
bool putInPlace(const QByteArray &temporary, const QByteArray &target, bool oldPageThere)
{
    if (oldPageThere &&
        ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0) {
        ::unlink(temporary.constData());
        return true;
    }
    // No old page, or a file system that cannot exchange.
    return std::rename(temporary.constData(), target.constData()) == 0;
}

QString failedWith(int error, const QByteArray &temporary)
{
    ::unlink(temporary.constData());
    return qt_error_string(error);
}
} // namespace

std::optional<QString> writeBesideAndRename(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = temporaryBeside(path);
    int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
        temporary = temporaryBeside(path);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    if (fd < 0)
        return qt_error_string(errno);
    struct stat old = {};
    const bool oldPageThere = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    if (oldPageThere)
        ::fchmod(fd, old.st_mode & 07777);
    const bool written = writeAll(fd, bytes);
    const int writeError = errno;
    if (::close(fd) != 0 && written)
        return failedWith(errno, temporary);
    if (!written)
        return failedWith(writeError, temporary);
    if (!putInPlace(temporary, target, oldPageThere))
        return failedWith(errno, temporary);
    return std::nullopt;
}
