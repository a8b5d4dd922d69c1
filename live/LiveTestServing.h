#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// What the live preview and the main window ask of the live test's server (LiveTestServer), so
// that their tests can stand a double in its place.
class LiveTestServing
{
public:
    virtual ~LiveTestServing() = default;
    // Listens on a free port unless it does already; false when it cannot.
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual void serveFolder(const QString &folder) = 0;
    virtual const QString &servedFolder() const = 0;
    // What the browser is to open for a file of the served folder.
    virtual QString openingPage(const QString &fileName) = 0;
    // The pages that follow the event stream now; tells them all to reload.
    virtual int eventStreamCount() const = 0;
    virtual void pushReload() = 0;
    // Tells them that these pages of the served folder changed: each open page takes the change
    // in place where it keeps its structure, and reloads, frames and all, where it does not.
    virtual void pushChanges(const QStringList &pages) = 0;
    // Calls changed with the new count whenever it changes, for as long as context lives.
    virtual void whenEventStreamsChange(QObject *context, std::function<void(int count)> changed) = 0;
};
