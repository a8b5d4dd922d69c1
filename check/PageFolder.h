#pragma once

#include "check/FolderFacts.h"

#include <QString>

enum class Presence { Exact, OtherCase, Missing };

struct FoundEntry {
    Presence presence = Presence::Missing;
    QString path; // as it is on disk, inside the folder
    bool folder = false;
    qsizetype nameStart = 0;              // where the path's last part begins
    const PictureFile *picture = nullptr; // the facts' own, where they keep it already
};

// The folder the pages go to, as a web server sees it: names compared letter for letter, with
// a second look in any case to tell a wrong case from a missing file. Lives for one check.
class PageFolder
{
public:
    PageFolder(const QString &root, FolderFacts &facts);

    enum class Spelling { AnyCase, Exact };
    // path: inside the folder, '/' between its parts. Exact: a name in another case is missing.
    FoundEntry find(QString path, Spelling spelling = Spelling::AnyCase);
    // A file that find() found. The reference holds for the check.
    const PictureFile &picture(const FoundEntry &file);

private:
    QString absolute(const QString &path) const;

    QString m_root;
    FolderFacts &m_facts;
};
