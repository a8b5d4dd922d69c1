#include "live/StopSignals.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <vector>

namespace {
volatile std::sig_atomic_t caught = 0;
void catchIt(int signal)
{
    caught = signal;
}
} // namespace

// Every signal from outside whose default ends the process reaches the event loop instead,
// each in turn; once the stops go, the handlers that were there before are back.
TEST(StopSignals, SignalsReachTheEventLoop)
{
    const std::vector<int> stops = StopSignals::stopSignals();
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGRTMIN})
        EXPECT_NE(std::find(stops.begin(), stops.end(), signal), stops.end()) << signal;
    struct sigaction before {
    };
    before.sa_handler = catchIt;
    sigemptyset(&before.sa_mask);
    for (int signal : stops)
        ASSERT_EQ(sigaction(signal, &before, nullptr), 0) << signal;
    // A handler of the process's own is no default that ends it: the stops leave it alone.
    {
        StopSignals turned;
        ASSERT_EQ(std::raise(SIGHUP), 0);
        EXPECT_EQ(caught, SIGHUP);
    }
    for (int signal : stops)
        std::signal(signal, SIG_DFL);
    {
        StopSignals turned;
        QSignalSpy received(&turned, &StopSignals::received);
        for (int signal : stops) {
            ASSERT_EQ(std::raise(signal), 0);
            ASSERT_TRUE(received.count() > 0 || received.wait(15000)) << signal;
            EXPECT_EQ(received.takeFirst().first().toInt(), signal);
        }
    }
    for (int signal : stops) {
        struct sigaction now {
        };
        ASSERT_EQ(sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
    }
}

// A signal the process was started ignoring (nohup's SIGHUP) ends nothing, and stays ignored.
TEST(StopSignals, IgnoredSignalsStayIgnored)
{
    std::signal(SIGHUP, SIG_IGN);
    {
        StopSignals turned;
        QSignalSpy received(&turned, &StopSignals::received);
        ASSERT_EQ(std::raise(SIGHUP), 0);
        ASSERT_EQ(std::raise(SIGUSR1), 0);
        ASSERT_TRUE(received.wait(15000));
        EXPECT_EQ(received.takeFirst().first().toInt(), SIGUSR1);
        EXPECT_TRUE(received.isEmpty());
    }
    struct sigaction now {
    };
    ASSERT_EQ(sigaction(SIGHUP, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
}
