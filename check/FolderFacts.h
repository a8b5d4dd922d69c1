#pragma once

#include "check/FolderListing.h"
#include "files/PictureInfo.h"

#include <QString>

#include <optional>

// What the check knows of the folders it looks in: their listings and their pictures' headers.
// Folders are paths ("." the current directory, "./img" one inside); a check runs between
// beginCheck and endCheck, and within it a folder is listed and a picture read once at most.
class FolderFacts
{
public:
    virtual ~FolderFacts() = default;

    virtual void beginCheck() {}
    virtual void endCheck() {}
    // Takes what has changed on disk since, as a check's start does, outside a check.
    virtual void refresh() {}
    // A count that moves whenever a fact read before may no longer hold; none where the last check
    // took facts that are read anew at every check, or where no fact is kept.
    virtual std::optional<quint64> changeCount() const { return std::nullopt; }
    // An empty listing for a folder that can't be read. The references hold until endCheck.
    virtual const FolderListing &listing(const QString &folder) = 0;
    // The entry of folder named name exactly (one name, neither "." nor ".."); none when there is
    // none. From the listing, unless a look at the one name costs less.
    virtual std::optional<FolderListing::Entry> entry(const QString &folder, const QString &name)
    {
        const FolderListing &entries = listing(folder);
        const auto found = entries.entries.constFind(name);
        return found == entries.entries.constEnd() ? std::nullopt : std::optional(*found);
    }
    // name: an entry of folder's listing.
    virtual const PictureFile &picture(const QString &folder, const QString &name) = 0;
};
