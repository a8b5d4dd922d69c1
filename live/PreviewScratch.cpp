/*
 * Notes, before a preview writes anything, which of its pages are missing and how index.htm
 * stands, so that remove() can later delete the entry page and those new pages whose bytes still
 * equal what written() last recorded.
 */
#include "live/PreviewScratch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

PreviewScratch::PreviewScratch(const QString &folder, const QStringList &names)
    : m_folder(folder), m_index(stampOf(QStringLiteral("index.htm")))
{
    for (const QString &name : names) {
        const QFileInfo page(QDir(m_folder).filePath(name));
        // exists() follows links and is false for a dangling one, so isSymLink() is needed to keep
        // such a name off the list of new pages.
        if (!page.exists() && !page.isSymLink())
            m_new << name;
    }
}

PreviewScratch::Stamp PreviewScratch::stampOf(const QString &name) const
{
    const QFileInfo file(QDir(m_folder).filePath(name));
    return file.exists() ? Stamp{true, file.size(), file.lastModified()} : Stamp{};
}

void PreviewScratch::written(const QList<PageFile> &pages)
{
    for (const PageFile &page : pages)
        m_written.insert(page.name, page.bytes);
}

void PreviewScratch::remove() const
{
    const QDir folder(m_folder);
    QFile::remove(folder.filePath(entryPageName(true)));
    if (stampOf(QStringLiteral("index.htm")) != m_index)
        return;
    for (const QString &name : m_new) {
        QFile page(folder.filePath(name));
        if (name == entryPageName(true) || QFileInfo(page).isSymLink() || !page.open(QIODevice::ReadOnly))
            continue;
        const bool ours = m_written.contains(name) && page.readAll() == m_written.value(name);
        page.close();
        if (ours)
            page.remove();
    }
}
