#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

// An X server of this process's own (Xvfb, 1024 x 768 at 24 bits) on a display number that the
// server picks itself, so that tests running side by side never meet; optionally managed by
// openbox. Both end with this object, or with the process if it dies first.
class PrivateDisplay
{
public:
    enum class WindowManager { None, Openbox };

    explicit PrivateDisplay(WindowManager manager);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    // ":N", or empty when the server or its window manager did not start (failure() says why).
    QString name() const { return m_name; }
    QString failure() const { return m_failure; }

private:
    bool startServer();
    bool startOpenbox();
    bool waitForWindowManager();

    QTemporaryDir m_home;
    pid_t m_server = 0;
    pid_t m_manager = 0;
    QString m_name;
    QString m_failure;
};
