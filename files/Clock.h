#pragma once

#include <chrono>
#include <functional>
#include <memory>

// A one-shot timer of a Clock: calls what it was made with once its delay has passed.
class ClockTimer
{
public:
    virtual ~ClockTimer() = default;
    // Starts the delay afresh, whether or not it was running.
    virtual void start(std::chrono::milliseconds delay) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// Where waits and timeouts take their time from, so that a test can move it on at will instead
// of waiting. The timers call on the thread that made them, between other events.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual std::unique_ptr<ClockTimer> timer(std::function<void()> due) = 0;
};

// The event loop's clock, to the millisecond.
Clock &systemClock();
