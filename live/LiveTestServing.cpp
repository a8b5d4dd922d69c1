#include "live/LiveTestServing.h"

#include "BuildSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

LiveTestServing *loadLiveTestServer(QObject *owner)
{
    // The loader keeps the plugin loaded for as long as the program runs.
    QPluginLoader loader(QDir(QCoreApplication::applicationDirPath())
                             .filePath(QString::fromUtf8(BuildSettings::LiveTestServerPlugin)));
    auto *factory = qobject_cast<LiveTestServerFactory *>(loader.instance());
    return factory ? factory->create(owner) : nullptr;
}
