/*
 * Claims a folder for one process with an flock on its lock file, and deletes pages only while
 * their bytes still match a recorded SHA-256 digest. The constructor takes the lock, reads the
 * previous owner's record from the same file, removes the pages that match it and starts a new
 * record. Each later written() or writtenFile() updates the digests and rewrites that record, so a
 * successor can clean up after a kill. remove() does the same cleanup itself and then gives up the
 * claim.
 */
#include "live/ScratchPages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Whether the page at path holds bytes of that digest; a link is never ours.
bool holds(const QString &path, const QByteArray &digest)
{
    QFile page(path);
    return !QFileInfo(page).isSymLink() && page.open(QIODevice::ReadOnly) &&
           digestOf(page.readAll()) == digest;
}

QByteArray readFrom(int fd)
{
    QByteArray text;
    char piece[4096];
    for (off_t at = 0;;) {
        // Reads at its own offset, so the descriptor's file position plays no part. An error ends
        // the loop like the end of the file does, with what was read so far.
        const ssize_t got = ::pread(fd, piece, sizeof piece, at);
        if (got <= 0)
            return text;
        text.append(piece, got);
        at += got;
    }
}

// The record's lines: the owner, then "DIGEST NAME" for each page. A line cut by a kill counts
// for nothing.
struct Record {
    qint64 owner = 0;
    QMap<QString, QByteArray> digests;
};

Record parsed(const QByteArray &text)
{
    Record record;
    const QByteArrayList lines = text.split('\n');
    // split() gives one element more than there are newlines; the bound skips that last one, which
    // is empty after a complete record and the cut line otherwise.
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
        const QByteArray &line = lines[k];
        if (k == 0) {
            // The number after the last space; text that is no number gives 0, which heldBy()
            // passes on as unknown.
            record.owner = line.mid(line.lastIndexOf(' ') + 1).toLongLong();
            continue;
        }
        const qsizetype space = line.indexOf(' ');
        // SHA-256 in hex is 64 characters, so a first space anywhere else means this is no page
        // entry. Only the first space counts: the name may contain more.
        if (space == 64)
            record.digests.insert(QFile::decodeName(line.mid(space + 1)), line.left(space));
    }
    return record;
}

bool sameFile(int fd, const QString &path)
{
    // lstat describes the name itself, not a link's target; device and inode together identify the
    // file.
    struct stat held = {}, named = {};
    return ::fstat(fd, &held) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}
} // namespace

ScratchPages::ScratchPages(const QString &folder) : m_folder(folder)
{
    const QString path = QDir(folder).filePath(QLatin1String(LockFileName));
    const QByteArray name = QFile::encodeName(path);
    // The file can be removed by its owner between our open and our lock: lock what the name
    // still names.
    for (int attempt = 0; attempt < 3 && m_lock < 0; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        // A folder we cannot write into: the pages' own writes say why.
        if (fd < 0)
            return;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            m_heldBy = parsed(readFrom(fd)).owner;
            ::close(fd);
            return;
        }
        if (sameFile(fd, path))
            m_lock = fd;
        else
            ::close(fd);
    }
    if (m_lock < 0)
        return;
    const Record left = parsed(readFrom(m_lock));
    for (auto page = left.digests.cbegin(); page != left.digests.cend(); ++page) {
        const QString pagePath = QDir(m_folder).filePath(page.key());
        if (holds(pagePath, page.value()))
            QFile::remove(pagePath);
    }
    // m_digests is still empty here, so this replaces the old record with the owner line alone.
    record();
}

ScratchPages::~ScratchPages()
{
    // Closing frees the flock but leaves the file and its record, from which the next owner can
    // remove remaining pages.
    if (m_lock >= 0)
        ::close(m_lock);
}

void ScratchPages::written(const QList<PageFile> &pages)
{
    for (const PageFile &page : pages)
        m_digests.insert(page.name, digestOf(page.bytes));
    record();
}

void ScratchPages::writtenFile(const QString &name)
{
    QFile file(QDir(m_folder).filePath(name));
    if (file.open(QIODevice::ReadOnly))
        m_digests.insert(name, digestOf(file.readAll()));
    record();
}

void ScratchPages::record()
{
    if (m_lock < 0)
        return;
    QByteArray text = "zelkor scratch pages of process " + QByteArray::number(qint64(::getpid())) + '\n';
    for (auto page = m_digests.cbegin(); page != m_digests.cend(); ++page)
        text += page.value() + ' ' + QFile::encodeName(page.key()) + '\n';
    // Shortened first: a longer old record never shows past the new one's end.
    if (::ftruncate(m_lock, 0) == 0)
        static_cast<void>(::pwrite(m_lock, text.constData(), size_t(text.size()), 0));
}

void ScratchPages::remove()
{
    for (auto page = m_digests.cbegin(); page != m_digests.cend(); ++page) {
        const QString path = QDir(m_folder).filePath(page.key());
        if (holds(path, page.value()))
            QFile::remove(path);
    }
    m_digests.clear();
    // The name goes while the lock is still held: closed first, the file could be claimed by
    // another process, which would then lose its name to this unlink.
    if (m_lock >= 0) {
        ::unlink(QFile::encodeName(QDir(m_folder).filePath(QLatin1String(LockFileName))).constData());
        ::close(m_lock);
        m_lock = -1;
    }
}

QString scratchPagesHeldMessage(const ScratchPages &pages)
{
    const QString owner = pages.heldBy() > 0 ? QStringLiteral("process %1").arg(pages.heldBy())
                                             : QStringLiteral("another process");
    return QStringLiteral(
               "The live-test pages of %1 are another Zelkor's (%2, a live test or zelkor preview); "
               "stop it first.")
        .arg(QDir::toNativeSeparators(QFileInfo(pages.folder()).absoluteFilePath()), owner);
}
