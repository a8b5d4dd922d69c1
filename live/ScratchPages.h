#pragma once

#include "pages/GenerationRun.h"

#include <QMap>

// The scratch pages that live tests or a preview keep in one folder, which one process at a time
// claims. The folder's lock file, locked for as long as its owner lives, names the owner's
// process and each page with a digest of what was written there last: the next owner of the
// folder removes what an owner that was killed left behind, each page that still holds those
// bytes and no other file.
class ScratchPages
{
public:
    static constexpr char LockFileName[] = ".zelkor-live.lock";

    explicit ScratchPages(const QString &folder);
    ~ScratchPages();
    ScratchPages(const ScratchPages &) = delete;
    ScratchPages &operator=(const ScratchPages &) = delete;

    const QString &folder() const { return m_folder; }
    // False when another living process holds the folder: heldBy() names it (0 when unknown).
    bool isClaimed() const { return m_heldBy < 0; }
    qint64 heldBy() const { return m_heldBy; }

    // The pages as they were just written.
    void written(const QList<PageFile> &pages);
    // A file of the folder just written by another part, such as the forwarding page.
    void writtenFile(const QString &name);
    // Removes each page that still holds what was written there, and the lock file.
    void remove();

private:
    void record();

    QString m_folder;
    int m_lock = -1;
    qint64 m_heldBy = -1;
    QMap<QString, QByteArray> m_digests;
};

// What a live test or preview says when another process holds the folder.
QString scratchPagesHeldMessage(const ScratchPages &pages);
