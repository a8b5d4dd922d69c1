#include "tests/support/TestFolders.h"

#include <QDir>

namespace TestFolders {

QString sourceDir()
{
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

} // namespace TestFolders

CurrentDirectoryGuard::CurrentDirectoryGuard() : m_previous(QDir::currentPath()) {}

CurrentDirectoryGuard::CurrentDirectoryGuard(const QString &moveTo) : CurrentDirectoryGuard()
{
    QDir::setCurrent(moveTo);
}

CurrentDirectoryGuard::~CurrentDirectoryGuard()
{
    QDir::setCurrent(m_previous);
}
