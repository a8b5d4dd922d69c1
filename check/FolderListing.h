#pragma once

#include <QHash>
#include <QSet>
#include <QString>

struct PictureFile;

// A folder's entries by name, and by letter case folded: the spelling a report names is the first
// in sort order, so that it is the same on every run.
struct FolderListing {
    struct Entry {
        bool folder = false; // a link to a folder is a folder
        // The facts' own of this file, where they keep it from check to check: no lookup needed.
        const PictureFile *picture = nullptr;
    };
    struct Spellings {
        QString first;
        int count = 0;
    };
    QHash<QString, Entry> entries; // by exact name
    QHash<QString, Spellings> byCaseFold;
    // Symbolic links: what they lead to may change where no notice of this folder tells it.
    QSet<QString> links;

    // An entry already there takes the kind given.
    void add(const QString &name, bool folder, bool link);
    void remove(const QString &name);
};
