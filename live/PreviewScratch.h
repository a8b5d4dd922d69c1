#pragma once

#include "pages/GenerationRun.h"

#include <QDateTime>
#include <QMap>

// The pages that a preview removes when it stops: "~index.htm", and every other page it brought
// into being that still holds what it wrote there. Writing the code writes pages of the same
// names, and index.htm with them: once index.htm has changed, those pages are the user's.
class PreviewScratch
{
public:
    // Taken before the first write, with the names of the pages the preview writes.
    PreviewScratch(const QString &folder, const QStringList &names);

    // The pages as they were just written.
    void written(const QList<PageFile> &pages);
    void remove() const;

private:
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const Stamp &) const = default;
    };
    Stamp stampOf(const QString &name) const;

    QString m_folder;
    QStringList m_new; // the pages that did not exist before
    Stamp m_index;
    QMap<QString, QByteArray> m_written;
};
