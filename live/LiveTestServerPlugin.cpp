// The live-test server as the plugin the main window loads at its first live test.
#include "live/LiveTestServer.h"
#include "live/LiveTestServing.h"

#include <QObject>

class LiveTestServerPlugin : public QObject, public LiveTestServerFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.Zelkor.LiveTestServerFactory/1")
    Q_INTERFACES(LiveTestServerFactory)

public:
    LiveTestServing *create(QObject *owner) override { return new LiveTestServer(owner); }
};

#include "LiveTestServerPlugin.moc"
