#include "live/StopSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
int pipeEnds[2] = {-1, -1};
struct sigaction previous[NSIG];
bool taken[NSIG] = {};

void onSignal(int signal)
{
    const int saved = errno;
    const char number = char(signal);
    // A full pipe holds a stop already.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &number, 1);
    errno = saved;
}
} // namespace

std::vector<int> StopSignals::stopSignals()
{
    // Those that come from outside; a fault (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP,
    // SIGSYS) cannot wait for the event loop, and what it leaves the next owner removes.
    std::vector<int> fromOutside = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGPIPE,
                                    SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
                                    SIGXCPU, SIGXFSZ, SIGPOLL, SIGSTKFLT, SIGPWR};
    for (int realTime = SIGRTMIN; realTime <= SIGRTMAX; ++realTime)
        fromOutside.push_back(realTime);
    return fromOutside;
}

StopSignals::StopSignals(QObject *parent) : QObject(parent)
{
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        char number = 0;
        while (read(pipeEnds[0], &number, 1) == 1)
            emit received(number);
    });
    struct sigaction action {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : stopSignals()) {
        // One ignored since the process started (nohup's SIGHUP) ends nothing and stays ignored.
        if (sigaction(signal, nullptr, &previous[signal]) == 0 && previous[signal].sa_handler == SIG_DFL)
            taken[signal] = sigaction(signal, &action, nullptr) == 0;
    }
}

StopSignals::~StopSignals()
{
    if (!m_notifier)
        return;
    for (int signal : stopSignals()) {
        if (std::exchange(taken[signal], false))
            sigaction(signal, &previous[signal], nullptr);
    }
    m_notifier.reset();
    for (int &end : pipeEnds)
        close(std::exchange(end, -1));
}

void StopSignals::dieOf(int signal)
{
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    _exit(128 + signal);
}
