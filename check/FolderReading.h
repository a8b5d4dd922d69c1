#pragma once

#include "check/FolderFacts.h"

// The folders a check opened, each once, closed when the check ends; pictures are opened
// relative to them.
class OpenFolders
{
public:
    OpenFolders() = default;
    ~OpenFolders() { closeAll(); }
    OpenFolders(const OpenFolders &) = delete;
    OpenFolders &operator=(const OpenFolders &) = delete;

    // -1 when the folder can't be opened.
    int descriptor(const QString &folder);
    void closeAll();

private:
    QHash<QString, int> m_open;
};

// One pass over the folder's entries, their kinds as the listing gives them: only a link, or an
// entry whose kind the file system leaves out, costs a status call.
FolderListing readListing(int folderDescriptor);
// Takes name's entry as it is now: there anew, of another kind, or gone.
void updateListing(FolderListing &listing, int folderDescriptor, const QString &name);
