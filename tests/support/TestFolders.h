#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace TestFolders {
// The source tree's root.
QString sourceDir();
// The source tree's tests/ folder, for fixtures.
QString fixture(const QString &relativePath);
// The build tree's bin/ folder: the program, its data and the test executables.
QString binaryDir();
// Every file of a folder, its bytes by its name.
QMap<QString, QByteArray> filesIn(const QString &folder);
} // namespace TestFolders

// Runs code in a folder and moves back afterwards, whatever the test did to the current directory.
class CurrentDirectoryGuard
{
public:
    CurrentDirectoryGuard();
    explicit CurrentDirectoryGuard(const QString &moveTo);
    ~CurrentDirectoryGuard();

private:
    QString m_previous;
};
