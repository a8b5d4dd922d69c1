/*
 * Finds the source and build folders, reads a folder's files for comparison, and restores the
 * current directory after a test.
 */
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>

namespace TestFolders {

QString sourceDir()
{
    // The environment variable wins over the path compiled in, so the tests can run against a
    // moved tree.
    return qEnvironmentVariable("ZELKOR_SOURCE_DIR", QStringLiteral(ZELKOR_TEST_SOURCE_DIR));
}

QString fixture(const QString &relativePath)
{
    return QDir(sourceDir()).filePath(QStringLiteral("tests/") + relativePath);
}

QString binaryDir()
{
    return QDir(qEnvironmentVariable("ZELKOR_BINARY_DIR", QStringLiteral(ZELKOR_TEST_BINARY_DIR)))
        .filePath(QStringLiteral("bin"));
}

QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        // An unreadable file is left out, not entered as empty.
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

} // namespace TestFolders

CurrentDirectoryGuard::CurrentDirectoryGuard() : m_previous(QDir::currentPath()) {}

// Delegating first records the old directory before the move.
CurrentDirectoryGuard::CurrentDirectoryGuard(const QString &moveTo) : CurrentDirectoryGuard()
{
    QDir::setCurrent(moveTo);
}

CurrentDirectoryGuard::~CurrentDirectoryGuard()
{
    QDir::setCurrent(m_previous);
}
