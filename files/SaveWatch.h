#pragma once

#include <QObject>
#include <QString>

#include <sys/types.h>
#include <utility>

class QSocketNotifier;

// Tells when a save of a file is complete, from the kernel's notices of its folder: a file
// written under its name has been closed, or another has been renamed into its place. Editors
// that write in place, by a rename, or after renaming the old file away as a backup, all end a
// save with one of these; what comes before (a truncated file, a backup's own writes) is no save.
class SaveWatch : public QObject
{
    Q_OBJECT
public:
    // path: the file as the user named it; a symbolic link is followed to the file it names now.
    explicit SaveWatch(const QString &path, QObject *parent = nullptr);
    ~SaveWatch() override;
    SaveWatch(const SaveWatch &) = delete;
    SaveWatch &operator=(const SaveWatch &) = delete;

    // False when the kernel could not watch the folder.
    bool isWatching() const { return m_notifier != nullptr; }

signals:
    void saved();
    // The folder itself was deleted or moved away: no save of the file will be told any more.
    void folderLost();

private:
    void readNotices();

    // How long after the file went the folder is looked at: a removal of the whole folder is over.
    static constexpr int FolderLookMs = 500;

    int m_descriptor = -1;
    QString m_folder;
    std::pair<dev_t, ino_t> m_folderIdentity{};
    QByteArray m_name;
    QSocketNotifier *m_notifier = nullptr;
};
