#include "check/PageFolder.h"

#include <QDirIterator>
#include <QFile>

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
    // The entry's type comes with the listing itself: no file is looked at one by one.
    QDirIterator entries(absolute(folder),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        listing.isFolder.insert(name, entries.fileInfo().isDir());
        // The first in sort order, so that a report is the same on every run.
        QString &spelling = listing.byCaseFold[name.toCaseFolded()];
        if (spelling.isEmpty() || name < spelling)
            spelling = name;
    }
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

const PictureFile &PageFolder::picture(const QString &path)
{
    if (const auto known = m_pictures.constFind(path); known != m_pictures.constEnd())
        return *known;
    PictureFile picture;
    QFile file(absolute(path));
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        // Asked first, the size also answers the read's question whether the file is a pipe:
        // one status call fewer.
        picture.bytes = file.size();
        picture.info = readPictureInfo(file);
    }
    return *m_pictures.insert(path, picture);
}
