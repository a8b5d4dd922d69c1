#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A folder held open for writing pages into it: each page's calls reach their entries from the
// folder itself instead of walking its whole path again.
class OpenFolder
{
public:
    explicit OpenFolder(const QString &path);
    ~OpenFolder();
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    // False where the folder is not there (or is not a folder).
    bool isOpen() const { return m_fd >= 0; }

    // The entry's path in full: the name alone where the folder's path is empty.
    QString pathOf(const QString &name) const { return m_path + name; }
    // Whether a file, or a symbolic link to anything, has the name.
    bool holdsFileOrLink(const QString &name) const;

    // Writes bytes into a new file beside the entry and renames it over it: the old file stays
    // whole until the new one is complete, and no reader ever sees a part of either. Nothing is
    // synced to the disk: should the whole system stop before it writes the file out, the page may
    // come back old or empty, never cut. That suits files the program can write again at any time
    // (pages come from their scheme); the user's own work goes through QSaveFile, which syncs. An
    // existing file keeps its permissions; a new one gets 0666 less the umask. A symbolic link at
    // the name is never replaced. The reason, on failure.
    std::optional<QString> writeBesideAndRename(const QString &name, const QByteArray &bytes) const;

private:
    QString m_path; // empty, or ending with a slash
    int m_fd;
    int m_openError;
};
