#pragma once

#include "check/FolderFacts.h"
#include "check/FolderReading.h"

#include <QMultiHash>

#include <memory>
#include <optional>
#include <sys/types.h>
#include <unordered_map>

class FolderWatch;

// The window's facts, kept from check to check: an entry of a folder's listing is taken again,
// and a picture read again, only when a notice of its folder names it. Each check first takes the
// notices and, once per folder it looks in, compares the folder its path names now with the one
// it listed (a rename of a folder on the way tells nothing to the folder itself). A folder the
// system can't watch is read anew at every check.
class WatchedFolderFacts final : public FolderFacts
{
public:
    explicit WatchedFolderFacts(FolderWatch &watch);
    ~WatchedFolderFacts() override;
    WatchedFolderFacts(const WatchedFolderFacts &) = delete;
    WatchedFolderFacts &operator=(const WatchedFolderFacts &) = delete;

    void beginCheck() override;
    void endCheck() override;
    void refresh() override;
    std::optional<quint64> changeCount() const override;
    const FolderListing &listing(const QString &folder) override;
    const PictureFile &picture(const QString &folder, const QString &name) override;

private:
    struct Folder {
        std::optional<int> watch; // none: kept for this check only
        dev_t device = 0;
        ino_t inode = 0;
        std::optional<FolderListing> listing;
        QSet<QString> changedNames; // entries to take again before the listing is used
        // By name; each where it is until the folder drops it.
        QHash<QString, std::shared_ptr<const PictureFile>> pictures;
        quint64 comparedIn = 0; // the check that last compared it with its path
    };
    static bool sameFolder(const QString &path, const Folder &folder);
    Folder &folder(const QString &path);
    Folder &last(const QString &path, Folder &folder);
    FolderListing &listing(const QString &path, Folder &known);
    void forgetPicture(Folder &folder, const QString &name);
    void takeNotices();
    void forget(const QString &path);
    void forgetAll();

    FolderWatch &m_watch;
    std::unordered_map<QString, Folder> m_folders; // which keeps a folder where it is
    QMultiHash<int, QString> m_watched;            // each watch's folders: one folder may have several paths
    std::unordered_map<QString, PictureFile> m_thisCheckOnly; // pictures behind a link, by folder and name
    OpenFolders m_open;
    quint64 m_check = 0;
    quint64 m_changes = 0;   // facts dropped or marked to be taken again
    bool m_readAnew = false; // the last check took facts that are read anew at every check
    QString m_lastPath;
    Folder *m_last = nullptr; // the folder of m_lastPath in this check
};
