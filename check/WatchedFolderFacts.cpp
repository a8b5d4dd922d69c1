/*
 * Keeps folder listings and picture facts from one check to the next, for as long as a folder
 * watch can tell of changes to them. Notices drop or mark what they touch, and the next request
 * reads just that again. Each kept folder is also compared by device and inode, since its path may
 * have come to name another folder. A change count rises whenever kept facts are dropped or
 * marked, which lets a caller reuse a result made from them.
 */
#include "check/WatchedFolderFacts.h"

#include "files/FolderWatch.h"

#include <QFile>

#include <sys/stat.h>
#include <vector>

namespace {
constexpr qsizetype MostEntriesToUpdate = 32;
} // namespace

WatchedFolderFacts::WatchedFolderFacts(FolderWatch &watch) : m_watch(watch) {}

// Gives the watches back, so the FolderWatch must outlive this object.
WatchedFolderFacts::~WatchedFolderFacts()
{
    forgetAll();
}

void WatchedFolderFacts::beginCheck()
{
    // Makes every folder's comparedIn out of date, so folder() compares each one again at its
    // first use in this check.
    ++m_check;
    m_last = nullptr;
    m_readAnew = false;
    takeNotices();
}

void WatchedFolderFacts::endCheck()
{
    m_last = nullptr;
    m_open.closeAll();
    m_thisCheckOnly.clear();
    // Without a watch no notice would tell of a change, so these folders can't serve another
    // check. m_readAnew stays set, for changeCount() to be asked after the check.
    std::erase_if(m_folders, [](const auto &folder) { return !folder.second.watch; });
}

void WatchedFolderFacts::refresh()
{
    takeNotices();
    // Collected first, because forget() erases from the map this loop walks.
    std::vector<QString> moved;
    for (const auto &[path, folder] : m_folders) {
        if (!sameFolder(path, folder))
            moved.push_back(path);
    }
    for (const QString &path : moved)
        forget(path);
}

std::optional<quint64> WatchedFolderFacts::changeCount() const
{
    // Something was read that no notice covers, so an equal count would prove nothing.
    if (m_readAnew)
        return std::nullopt;
    return m_changes;
}

bool WatchedFolderFacts::sameFolder(const QString &path, const Folder &folder)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && status.st_dev == folder.device &&
           status.st_ino == folder.inode;
}

void WatchedFolderFacts::takeNotices()
{
    const FolderNotices taken = m_watch.takeNotices();
    // Notices were lost, and nothing tells which folders they were about.
    if (taken.overflowed) {
        forgetAll();
        return;
    }
    for (const FolderNotice &notice : taken.notices) {
        // One folder reached by two paths has one watch. values() returns a copy, so forget() may
        // change m_watched inside the loop.
        for (const QString &path : m_watched.values(notice.watch)) {
            const auto folder = m_folders.find(path);
            if (folder == m_folders.end())
                continue;
            if (notice.name.isEmpty()) {
                forget(path);
                continue;
            }
            forgetPicture(folder->second, notice.name);
            // Names are noted only for a folder with a listing, which is why listing() may update
            // *known.listing without testing it.
            if (notice.namesChanged && folder->second.listing) {
                folder->second.changedNames.insert(notice.name);
                ++m_changes;
            }
        }
    }
}

WatchedFolderFacts::Folder &WatchedFolderFacts::folder(const QString &path)
{
    // Most lookups of a check are in the folder of the one before, most often by the very text.
    if (m_last && ((m_lastPath.constData() == path.constData() && m_lastPath.size() == path.size()) ||
                   m_lastPath == path))
        return *m_last;
    if (const auto known = m_folders.find(path); known != m_folders.end()) {
        Folder &folder = known->second;
        if (folder.comparedIn == m_check)
            return last(path, folder);
        if (sameFolder(path, folder)) {
            folder.comparedIn = m_check;
            return last(path, folder);
        }
        forget(path);
    }

    Folder fresh;
    fresh.comparedIn = m_check;
    const int descriptor = m_open.descriptor(path);
    struct stat status = {};
    if (descriptor >= 0 && ::fstat(descriptor, &status) == 0) {
        fresh.device = status.st_dev;
        fresh.inode = status.st_ino;
        // Watched before anything in it is read, so a change during the reading still leaves a
        // notice.
        fresh.watch = m_watch.watch(descriptor);
        if (fresh.watch)
            m_watched.insert(*fresh.watch, path);
    }
    // A folder that couldn't be opened or watched is kept for this check, but the count is
    // withheld.
    m_readAnew = m_readAnew || !fresh.watch;
    return last(path, m_folders.insert_or_assign(path, std::move(fresh)).first->second);
}

WatchedFolderFacts::Folder &WatchedFolderFacts::last(const QString &path, Folder &folder)
{
    m_lastPath = path;
    m_last = &folder;
    return folder;
}

const FolderListing &WatchedFolderFacts::listing(const QString &path)
{
    return listing(path, folder(path));
}

FolderListing &WatchedFolderFacts::listing(const QString &path, Folder &known)
{
    if (!known.changedNames.isEmpty()) {
        // Past so many, one listing costs less than a status call for each.
        if (known.changedNames.size() > MostEntriesToUpdate) {
            known.listing.reset();
        } else {
            const int descriptor = m_open.descriptor(path);
            for (const QString &name : std::as_const(known.changedNames))
                updateListing(*known.listing, descriptor, name);
        }
        known.changedNames.clear();
    }
    if (!known.listing)
        known.listing = readListing(m_open.descriptor(path));
    return *known.listing;
}

const PictureFile &WatchedFolderFacts::picture(const QString &path, const QString &name)
{
    Folder &known = folder(path);
    FolderListing &entries = listing(path, known);
    // Leaves the picture's address in its listing entry, where PageFolder::find() picks it up and
    // spares the next lookup.
    const auto kept = [&](const PictureFile &picture) -> const PictureFile & {
        if (const auto entry = entries.entries.find(name); entry != entries.entries.end())
            entry->picture = &picture;
        return picture;
    };
    if (const auto picture = known.pictures.constFind(name); picture != known.pictures.constEnd())
        return kept(**picture);
    const QString linked = path + u'/' + name;
    if (const auto picture = m_thisCheckOnly.find(linked); picture != m_thisCheckOnly.end())
        return picture->second;
    // A write through another name of the file reaches no notice of this folder.
    PictureFile picture = readPictureFile(m_open.descriptor(path), name, true);
    // Kept apart until endCheck() and returned without kept(), as an entry's pointer to it would
    // dangle once that clears the map.
    if (picture.otherNames || entries.links.contains(name)) {
        m_readAnew = true;
        return m_thisCheckOnly.insert_or_assign(linked, std::move(picture)).first->second;
    }
    return kept(**known.pictures.insert(name, std::make_shared<const PictureFile>(std::move(picture))));
}

void WatchedFolderFacts::forgetPicture(Folder &folder, const QString &name)
{
    if (!folder.pictures.remove(name))
        return;
    ++m_changes;
    if (!folder.listing)
        return;
    // The entry's pointer led to the picture just removed.
    if (const auto entry = folder.listing->entries.find(name); entry != folder.listing->entries.end())
        entry->picture = nullptr;
}

void WatchedFolderFacts::forget(const QString &path)
{
    const auto folder = m_folders.find(path);
    if (folder == m_folders.end())
        return;
    ++m_changes;
    m_last = nullptr;
    if (const std::optional<int> watch = folder->second.watch) {
        m_watched.remove(*watch, path);
        // Another path may still depend on the same watch; the last one to go releases it.
        if (!m_watched.contains(*watch))
            m_watch.unwatch(*watch);
    }
    m_folders.erase(folder);
}

void WatchedFolderFacts::forgetAll()
{
    ++m_changes;
    m_last = nullptr;
    // Each watch is released once, even where several paths share it.
    for (const int watch : m_watched.uniqueKeys())
        m_watch.unwatch(watch);
    m_watched.clear();
    m_folders.clear();
}
