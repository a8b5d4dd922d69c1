/*
 * Answers questions about folders and pictures from the disk and keeps listings and pictures in
 * two maps, so a second request reads nothing. Folders are reached through the descriptors of
 * m_open, and pictures and single names are looked up relative to them. The references handed out
 * point into the maps and end with endCheck().
 */
#include "check/ReadFolderFacts.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

void ReadFolderFacts::endCheck()
{
    m_open.closeAll();
    m_listings.clear();
    m_pictures.clear();
}

const FolderListing &ReadFolderFacts::listing(const QString &folder)
{
    if (const auto known = m_listings.find(folder); known != m_listings.end())
        return known->second;
    return m_listings.emplace(folder, readListing(m_open.descriptor(folder))).first->second;
}

const PictureFile &ReadFolderFacts::picture(const QString &folder, const QString &name)
{
    const QString path = folder + u'/' + name;
    if (const auto known = m_pictures.find(path); known != m_pictures.end())
        return known->second;
    return m_pictures.emplace(path, readPictureFile(m_open.descriptor(folder), name)).first->second;
}

std::optional<FolderListing::Entry> ReadFolderFacts::entry(const QString &folder, const QString &name)
{
    // A listing once read answers for free.
    if (const auto known = m_listings.find(folder); known != m_listings.end())
        return FolderFacts::entry(folder, name);
    struct stat status = {};
    const int descriptor = m_open.descriptor(folder);
    const QByteArray bytes = QFile::encodeName(name);
    // The link itself is looked at first, so one whose target is gone still counts as an entry,
    // though not as a folder.
    if (descriptor < 0 || ::fstatat(descriptor, bytes.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    // As a browser's server sees it, a link to a folder is a folder.
    const bool folderEntry = S_ISDIR(status.st_mode) ||
                             (S_ISLNK(status.st_mode) && ::fstatat(descriptor, bytes.constData(), &status, 0) == 0 &&
                              S_ISDIR(status.st_mode));
    // No picture is attached here, so PageFolder::picture() has to ask picture() for it.
    return FolderListing::Entry{folderEntry, nullptr};
}
