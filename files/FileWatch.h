#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <sys/types.h>

// Tells when a file changes on disk: written in place, or replaced by a rename as most editors
// save. The system watches a file's inode, which a rename replaces, so the folder is watched too
// and the file taken up again whenever another inode stands under its name.
class FileWatch : public QObject
{
    Q_OBJECT
public:
    explicit FileWatch(const QString &path, QObject *parent = nullptr);

signals:
    void changed();

private:
    struct Identity {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const Identity &) const = default;
    };
    Identity identityNow() const;
    void look(bool fileEvent);

    QString m_path;
    QFileSystemWatcher m_watcher;
    Identity m_seen;
};
