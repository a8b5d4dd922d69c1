#include "live/StopSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr std::array<int, 2> Stops = {SIGINT, SIGTERM};
int pipeEnds[2] = {-1, -1};
struct sigaction previous[Stops.size()];

void onSignal(int signal)
{
    const int saved = errno;
    const char number = char(signal);
    // A full pipe holds a stop already.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &number, 1);
    errno = saved;
}
} // namespace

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
    for (std::size_t k = 0; k < Stops.size(); ++k)
        sigaction(Stops[k], &action, &previous[k]);
}

StopSignals::~StopSignals()
{
    if (!m_notifier)
        return;
    for (std::size_t k = 0; k < Stops.size(); ++k)
        sigaction(Stops[k], &previous[k], nullptr);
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
