#pragma once

#include "check/FolderFacts.h"
#include "check/FolderReading.h"

#include <unordered_map>

// Every check reads anew: the command line's, which checks once. It looks up the names the menu
// uses one by one, and lists a folder only to tell a name in another letter case from a missing
// one: a folder of a hundred thousand files costs no more than an empty one.
class ReadFolderFacts final : public FolderFacts
{
public:
    void endCheck() override;
    const FolderListing &listing(const QString &folder) override;
    std::optional<FolderListing::Entry> entry(const QString &folder, const QString &name) override;
    const PictureFile &picture(const QString &folder, const QString &name) override;

private:
    OpenFolders m_open;
    // Which keep each where it is.
    std::unordered_map<QString, FolderListing> m_listings;
    std::unordered_map<QString, PictureFile> m_pictures; // by folder and name
};
