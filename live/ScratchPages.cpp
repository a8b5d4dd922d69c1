#include "live/ScratchPages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void ScratchPages::written(const QList<PageFile> &pages)
{
    for (const PageFile &page : pages)
        m_written.insert(page.name, page.bytes);
}

void ScratchPages::remove()
{
    const QDir folder(m_folder);
    for (auto page = m_written.cbegin(); page != m_written.cend(); ++page) {
        QFile file(folder.filePath(page.key()));
        if (QFileInfo(file).isSymLink() || !file.open(QIODevice::ReadOnly))
            continue;
        const bool ours = file.size() == page.value().size() && file.readAll() == page.value();
        file.close();
        if (ours)
            file.remove();
    }
    m_written.clear();
}
