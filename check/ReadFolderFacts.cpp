/*
 * Reads each folder and picture at its first request and answers from the two maps after that,
 * until endCheck() empties them.
 */
#include "check/ReadFolderFacts.h"

void ReadFolderFacts::endCheck()
{
    m_open.closeAll();
    // Ends every reference that listing() and picture() gave out, so callers must be done with
    // them.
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
