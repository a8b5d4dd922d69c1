#pragma once

#include <QList>
#include <QString>

#include <optional>

struct FolderNotice {
    int watch = -1;
    QString name;              // the entry it concerns; empty: the folder itself
    bool namesChanged = false; // an entry came, went or took another name
};

struct FolderNotices {
    QList<FolderNotice> notices;
    bool overflowed = false; // notices were lost: anything may have changed
};

// Tells what changed in the folders it watches since it was last asked. The notices are the
// kernel's, queued by the very call that changed the folder: one made just before asking is there.
class FolderWatch
{
public:
    virtual ~FolderWatch() = default;

    // Starts watching the folder open as folderDescriptor (the folder itself, whatever path led to
    // it); the same folder gives the same watch. None when the system can't watch another, or
    // can't tell of every change (a network file system).
    virtual std::optional<int> watch(int folderDescriptor) = 0;
    virtual void unwatch(int watch) = 0;
    // Every notice since the last call, without waiting.
    virtual FolderNotices takeNotices() = 0;
};

// The kernel's inotify, on one descriptor for every folder.
class KernelFolderWatch final : public FolderWatch
{
public:
    KernelFolderWatch();
    ~KernelFolderWatch() override;
    KernelFolderWatch(const KernelFolderWatch &) = delete;
    KernelFolderWatch &operator=(const KernelFolderWatch &) = delete;

    std::optional<int> watch(int folderDescriptor) override;
    void unwatch(int watch) override;
    FolderNotices takeNotices() override;

private:
    int m_descriptor = -1;
};
