/*
 * Follows a path down from the root part by part, asking the shared facts about each name and
 * building up the path as it is spelled on disk. The entry that find() returns is what picture()
 * takes: it uses the picture already attached, or cuts the path at nameStart into folder and name
 * and asks the facts. An empty path finds the root itself.
 */
#include "check/PageFolder.h"

PageFolder::PageFolder(const QString &root, FolderFacts &facts)
    : m_root(root.isEmpty() ? QStringLiteral(".") : root), m_facts(facts)
{}

QString PageFolder::absolute(const QString &path) const
{
    return path.isEmpty() ? m_root : m_root + u'/' + path;
}

FoundEntry PageFolder::find(QString path, Spelling spelling)
{
    FoundEntry found{Presence::Exact, QString(), true, 0};
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString folder = absolute(found.path);
        QString name = parts[i];
        // A listing holds neither, and a path that climbs out is no entry of the folder.
        if (name == u"." || name == u"..")
            return {};
        std::optional<FolderListing::Entry> entry = m_facts.entry(folder, name);
        if (!entry) {
            if (spelling == Spelling::Exact)
                return {};
            const FolderListing &entries = m_facts.listing(folder);
            name = entries.byCaseFold.value(name.toCaseFolded()).first;
            const auto other = entries.entries.constFind(name);
            if (other == entries.entries.constEnd())
                return {};
            entry = *other;
            // One part in another case marks the whole path; later exact parts don't reset it.
            found.presence = Presence::OtherCase;
        }
        found.folder = entry->folder;
        found.picture = entry->picture;
        if (i + 1 < parts.size() && !found.folder)
            return {};
        // For "img/a.gif" this is 0 after "img" and 4 after "a.gif".
        found.nameStart = found.path.isEmpty() ? 0 : found.path.size() + 1;
        found.path = found.path.isEmpty() ? name : found.path + u'/' + name;
    }
    return found;
}

const PictureFile &PageFolder::picture(const FoundEntry &file)
{
    if (file.picture)
        return *file.picture;
    // Without this case left(-1) would return the whole path, and the file would be taken for its
    // own folder.
    if (file.nameStart == 0)
        return m_facts.picture(m_root, file.path);
    return m_facts.picture(absolute(file.path.left(file.nameStart - 1)), file.path.mid(file.nameStart));
}
