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
    // Whether a file of its own (no link) has the name and holds exactly these bytes.
    bool holdsBytes(const QString &name, const QByteArray &bytes) const;

    // A new page written beside the entry, not yet in its place.
    struct Beside {
        QByteArray entry;
        QByteArray temporary;
        bool oldPageThere = false;
        // Once in place by an exchange, the old page waits under the temporary name.
        bool exchanged = false;
        bool placed = false;
    };

    // Writes bytes into a new file beside the entry: the old file stays whole until the new one
    // is complete, and no reader ever sees a part of either. Nothing is synced to the disk:
    // should the whole system stop before it writes the file out, the page may come back old or
    // empty, never cut. That suits files the program can write again at any time (pages come
    // from their scheme); the user's own work goes through QSaveFile, which syncs. An existing
    // file keeps its permissions; a new one gets 0666 less the umask. A symbolic link at the
    // name is never replaced. The reason, on failure, with nothing left behind.
    std::optional<QString> writeBeside(const QString &name, const QByteArray &bytes, Beside &beside) const;
    // Puts the new file in the old one's place; the reason, on failure.
    std::optional<QString> putInPlace(Beside &beside) const;
    // Brings the old page back where it can (an exchange undone), or removes the new file.
    void takeBack(Beside &beside) const;
    // Once every page is in place: the old page goes.
    void finish(const Beside &beside) const;

    // writeBeside and putInPlace of one page.
    std::optional<QString> writeBesideAndRename(const QString &name, const QByteArray &bytes) const;

private:
    std::optional<QString> tryWriteBeside(const QString &name, const QByteArray &bytes, Beside &beside) const;

    QString m_path; // empty, or ending with a slash
    int m_fd;
    int m_openError;
};
