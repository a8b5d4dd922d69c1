#include "live/StopSignals.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

namespace {
volatile std::sig_atomic_t caught = 0;
void catchIt(int signal)
{
    caught = signal;
}
} // namespace

// SIGINT and SIGTERM reach the event loop as a signal instead of ending the process, each in
// turn; once the stops go, the handlers that were there before are back.
TEST(StopSignals, SignalsReachTheEventLoop)
{
    struct sigaction before {
    };
    before.sa_handler = catchIt;
    sigemptyset(&before.sa_mask);
    ASSERT_EQ(sigaction(SIGTERM, &before, nullptr), 0);
    ASSERT_EQ(sigaction(SIGINT, &before, nullptr), 0);
    {
        StopSignals stops;
        QSignalSpy received(&stops, &StopSignals::received);
        for (int signal : {SIGTERM, SIGINT}) {
            ASSERT_EQ(std::raise(signal), 0);
            ASSERT_TRUE(received.count() > 0 || received.wait(15000)) << signal;
            EXPECT_EQ(received.takeFirst().first().toInt(), signal);
        }
        EXPECT_EQ(caught, 0);
    }
    for (int signal : {SIGTERM, SIGINT}) {
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(caught, signal);
    }
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}
