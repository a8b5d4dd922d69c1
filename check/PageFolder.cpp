#include "check/PageFolder.h"

#include <QDir>
#include <QFileInfo>

PageFolder::PageFolder(const QString &root) : m_root(root.isEmpty() ? QStringLiteral(".") : root) {}

QString PageFolder::absolute(const QString &path) const
{
    return path.isEmpty() ? m_root : m_root + u'/' + path;
}

const PageFolder::Listing &PageFolder::listing(const QString &folder)
{
    if (const auto found = m_listings.constFind(folder); found != m_listings.constEnd())
        return *found;
    Listing listing;
    const QFileInfoList entries =
        QDir(absolute(folder))
            .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries)
        listing.isFolder.insert(entry.fileName(), entry.isDir());
    // The first of the names that differ only in case, so that a report is the same on every run.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it)
        listing.byCaseFold.insert(it->fileName().toCaseFolded(), it->fileName());
    return *m_listings.insert(folder, listing);
}

FoundEntry PageFolder::find(const QString &path)
{
    FoundEntry found{Presence::Exact, QString(), true};
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const Listing &entries = listing(found.path);
        QString name = parts[i];
        if (!entries.isFolder.contains(name)) {
            name = entries.byCaseFold.value(name.toCaseFolded());
            if (name.isEmpty())
                return {};
            found.presence = Presence::OtherCase;
        }
        found.folder = entries.isFolder.value(name);
        if (i + 1 < parts.size() && !found.folder)
            return {};
        found.path = found.path.isEmpty() ? name : found.path + u'/' + name;
    }
    return found;
}

PictureInfo PageFolder::picture(const QString &path)
{
    if (const auto known = m_pictures.constFind(path); known != m_pictures.constEnd())
        return *known;
    return *m_pictures.insert(path, readPictureInfo(absolute(path)));
}

qint64 PageFolder::size(const QString &path) const
{
    return QFileInfo(absolute(path)).size();
}
