#pragma once

#include "check/FolderFacts.h"
#include "check/FolderReading.h"

#include <unordered_map>

// Every check reads anew: the command line's, which checks once.
class ReadFolderFacts final : public FolderFacts
{
public:
    void endCheck() override;
    const FolderListing &listing(const QString &folder) override;
    const PictureFile &picture(const QString &folder, const QString &name) override;

private:
    OpenFolders m_open;
    // Which keep each where it is.
    std::unordered_map<QString, FolderListing> m_listings;
    std::unordered_map<QString, PictureFile> m_pictures; // by folder and name
};
