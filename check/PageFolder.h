#pragma once

#include "files/PictureInfo.h"

#include <QHash>
#include <QString>

enum class Presence { Exact, OtherCase, Missing };

struct FoundEntry {
    Presence presence = Presence::Missing;
    QString path; // as it is on disk, inside the folder
    bool folder = false;
};

struct PictureFile {
    PictureInfo info;
    qint64 bytes = 0;
};

// The folder the pages go to, as a web server sees it: names compared letter for letter, with
// a second look in any case to tell a wrong case from a missing file. Every folder is listed
// once and every picture opened once, however many fields name it.
class PageFolder
{
public:
    explicit PageFolder(const QString &root);

    // path: inside the folder, '/' between its parts.
    FoundEntry find(const QString &path);
    // path: a file that find() found.
    const PictureFile &picture(const QString &path);

private:
    struct Listing {
        QHash<QString, bool> isFolder;      // by exact name
        QHash<QString, QString> byCaseFold; // case-folded name: the first such name in sort order
    };
    const Listing &listing(const QString &folder);
    QString absolute(const QString &path) const;

    QString m_root;
    QHash<QString, Listing> m_listings;
    QHash<QString, PictureFile> m_pictures;
};
