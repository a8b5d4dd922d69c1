#pragma once

#include <QFile>
#include <QTemporaryDir>

// The program's settings in a folder of this process's own, never the user's, and none left
// over from another test. Made before the first QSettings, which reads the folder once.
class PrivateSettings
{
public:
    PrivateSettings() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path())); }

private:
    QTemporaryDir m_folder;
};
