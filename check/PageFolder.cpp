/*
 * Resolves a path part by part against the facts' folder listings and hands out the picture facts
 * for what it found. find() returns the path in the disk's own spelling, and picture() relies on
 * that path and its nameStart to name the folder and file again. Listings and pictures stay the
 * facts' own, so the root listing's pointer must not outlive them.
 */
#include "check/PageFolder.h"

PageFolder::PageFolder(const QString &root, FolderFacts &facts)
    : m_root(root.isEmpty() ? QStringLiteral(".") : root), m_facts(facts)
{}

QString PageFolder::absolute(const QString &path) const
{
    return path.isEmpty() ? m_root : m_root + u'/' + path;
}

const FolderListing &PageFolder::rootListing()
{
    if (!m_rootListing)
        m_rootListing = &m_facts.listing(m_root);
    return *m_rootListing;
}

FoundEntry PageFolder::find(QString path, Spelling spelling)
{
    // Most pictures and pages lie in the folder itself, and no entry's name holds a '/'.
    const FolderListing &root = rootListing();
    if (const auto exact = root.entries.constFind(path); exact != root.entries.constEnd())
        return {Presence::Exact, std::move(path), exact->folder, 0, exact->picture};
    if (spelling == Spelling::Exact && !path.contains(u'/'))
        return {};

    // With AnyCase, a path without parts leaves this as it is: the root folder itself.
    FoundEntry found{Presence::Exact, QString(), true, 0};
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const FolderListing &entries = found.path.isEmpty() ? root : m_facts.listing(absolute(found.path));
        QString name = parts[i];
        auto entry = entries.entries.constFind(name);
        if (entry == entries.entries.constEnd()) {
            if (spelling == Spelling::Exact)
                return {};
            // "images" finds "Images" here, and the path goes on with the disk's spelling.
            name = entries.byCaseFold.value(name.toCaseFolded()).first;
            entry = entries.entries.constFind(name);
            if (entry == entries.entries.constEnd())
                return {};
            found.presence = Presence::OtherCase;
        }
        found.folder = entry->folder;
        found.picture = entry->picture;
        // Only the last part may be a file.
        if (i + 1 < parts.size() && !found.folder)
            return {};
        // In "Images/logo.png" the name starts at 6 + 1 = 7, so picture() splits it into left(6)
        // and mid(7).
        found.nameStart = found.path.isEmpty() ? 0 : found.path.size() + 1;
        found.path = found.path.isEmpty() ? name : found.path + u'/' + name;
    }
    return found;
}

const PictureFile &PageFolder::picture(const FoundEntry &file)
{
    if (file.picture)
        return *file.picture;
    if (file.nameStart == 0)
        return m_facts.picture(m_root, file.path);
    return m_facts.picture(absolute(file.path.left(file.nameStart - 1)), file.path.mid(file.nameStart));
}
