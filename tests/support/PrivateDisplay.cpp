/*
 * Runs a private Xvfb and, on request, openbox inside it, each as a forked child that spawn()
 * starts and stop() ends. The constructor goes step by step: the server reports its display number
 * through a pipe, that number becomes the name, and openbox is then started on it and awaited
 * through a property on the root window. A step that fails records its reason and leaves the name
 * empty, which is how callers learn of it.
 */
#include "tests/support/PrivateDisplay.h"

#include <QFile>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace {
constexpr int StartTimeoutMilliseconds = 30000;
// Set on the root window once the window manager is ready to manage windows.
constexpr char ReadyProperty[] = "_ZELKOR_TEST_WINDOW_MANAGER_READY";

// Runs a program as a child that dies with this process, its output thrown away.
pid_t spawn(const char *const *command, const std::function<void()> &prepare)
{
    // Read before the fork, for the child to compare with: the death signal covers only a parent
    // that dies after prctl(), so a child whose parent is already another process ends itself.
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0)
        return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(1);
    const int nothing = open("/dev/null", O_RDWR);
    for (int stream = 0; stream < 3; ++stream)
        dup2(nothing, stream);
    // Runs in the child alone, so the descriptors it closes and the variables it sets leave the
    // test process unchanged.
    prepare();
    execvp(command[0], const_cast<char *const *>(command));
    // Reached only when execvp() fails. The caller still got a valid pid, so a missing program
    // shows up later, as a closed pipe or an exited child.
    _exit(127);
}

void stop(pid_t &child)
{
    // Covers a child never started (0) and a failed fork (-1); kill() would take these as the
    // whole process group and as every process it may signal.
    if (child <= 0)
        return;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    child = 0;
}

// Reaps a child that has ended, so that stop() never signals a number used again.
bool exited(pid_t &child)
{
    if (waitpid(child, nullptr, WNOHANG) != child)
        return false;
    child = 0;
    return true;
}
} // namespace

PrivateDisplay::PrivateDisplay(WindowManager manager)
{
    if (!startServer())
        return;
    if (manager == WindowManager::Openbox && !(startOpenbox() && waitForWindowManager()))
        m_name.clear();
}

PrivateDisplay::~PrivateDisplay()
{
    // The window manager goes first, while the server it is connected to still runs.
    stop(m_manager);
    stop(m_server);
}

bool PrivateDisplay::startServer()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        m_failure = QStringLiteral("no pipe for Xvfb");
        return false;
    }
    const QByteArray writeEnd = QByteArray::number(pipeEnds[1]);
    // Xvfb writes the display number it took to -displayfd once it accepts connections.
    const char *command[] = {"Xvfb",      "-displayfd", writeEnd.constData(),
                             "-screen",   "0",          "1024x768x24",
                             "-nolisten", "tcp",        nullptr};
    m_server = spawn(command, [&] { close(pipeEnds[0]); });
    // With the parent's copy closed, a server that ends without writing gives end of file at once
    // instead of using up the timeout.
    close(pipeEnds[1]);
    QByteArray number;
    pollfd reading{pipeEnds[0], POLLIN, 0};
    char c = 0;
    // The timeout applies to each byte. The answer "12" and a newline gives the number 12 and the
    // name ":12".
    while (poll(&reading, 1, StartTimeoutMilliseconds) == 1 && read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeEnds[0]);
    if (m_server <= 0 || number.isEmpty()) {
        m_failure = QStringLiteral("Xvfb did not start (is it installed?)");
        return false;
    }
    m_name = QStringLiteral(":") + QString::fromLatin1(number);
    return true;
}

bool PrivateDisplay::startOpenbox()
{
    if (!m_home.isValid()) {
        m_failure = QStringLiteral("no folder for openbox's settings");
        return false;
    }
    const QByteArray display = m_name.toLatin1();
    // A folder of its own, so that openbox reads its stock settings and none of the user's.
    const QByteArray home = QFile::encodeName(m_home.path());
    // openbox runs its startup command once it manages windows; it announces itself
    // (_NET_SUPPORTING_WM_CHECK) earlier, while a window mapped then is still lost.
    const QByteArray ready =
        QByteArray("xprop -root -f ") + ReadyProperty + " 8s -set " + ReadyProperty + " yes";
    const char *command[] = {"openbox", "--startup", ready.constData(), nullptr};
    m_manager = spawn(command, [&] {
        setenv("DISPLAY", display.constData(), 1);
        setenv("XDG_CONFIG_HOME", home.constData(), 1);
        setenv("XDG_CACHE_HOME", home.constData(), 1);
        setenv("XDG_DATA_HOME", home.constData(), 1);
    });
    if (m_manager <= 0) {
        m_failure = QStringLiteral("openbox did not start");
        return false;
    }
    return true;
}

bool PrivateDisplay::waitForWindowManager()
{
    using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
    Connection connection(xcb_connect(m_name.toLatin1().constData(), nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get())) {
        m_failure = QStringLiteral("no connection to ") + m_name;
        return false;
    }
    xcb_connection_t *x = connection.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Selected before the first read of the property, so a change that comes after that read still
    // wakes the poll below.
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &propertyChanges);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> ready(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(ReadyProperty), ReadyProperty), nullptr),
        &free);
    if (!ready) {
        m_failure = QStringLiteral("the X server does not answer");
        return false;
    }
    for (;;) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> value(
            xcb_get_property_reply(
                x, xcb_get_property(x, 0, root, ready->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr),
            &free);
        if (value && xcb_get_property_value_length(value.get()) > 0)
            return true;
        pollfd events{xcb_get_file_descriptor(x), POLLIN, 0};
        // A dead openbox ends the wait without the timeout, which otherwise starts afresh with
        // each round.
        if (exited(m_manager) || poll(&events, 1, StartTimeoutMilliseconds) != 1) {
            m_failure = QStringLiteral("openbox did not take the screen");
            return false;
        }
        // What the events say does not matter: they are emptied out so that the next poll waits
        // for new ones, and the property is read again.
        while (xcb_generic_event_t *event = xcb_poll_for_event(x))
            free(event);
    }
}
