#pragma once

#include "check/FolderListing.h"
#include "files/PictureInfo.h"

#include <QString>

// What the check knows of the folders it looks in: their listings and their pictures' headers.
// Folders are paths ("." the current directory, "./img" one inside); a check runs between
// beginCheck and endCheck, and within it a folder is listed and a picture read once at most.
class FolderFacts
{
public:
    virtual ~FolderFacts() = default;

    virtual void beginCheck() {}
    virtual void endCheck() {}
    // An empty listing for a folder that can't be read. The references hold until endCheck.
    virtual const FolderListing &listing(const QString &folder) = 0;
    // name: an entry of folder's listing.
    virtual const PictureFile &picture(const QString &folder, const QString &name) = 0;
};
