#pragma once

#include "files/Clock.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// A clock that stands still until the test moves it on; its timers fire in the order they are
// due, each at its own moment, as the event loop's would.
class ManualClock final : public Clock
{
public:
    using ms = std::chrono::milliseconds;

    std::unique_ptr<ClockTimer> timer(std::function<void()> due) override
    {
        auto made = std::make_unique<Timer>(*this, std::move(due));
        m_timers.push_back(made.get());
        return made;
    }

    ms now() const { return m_now; }

    // Moves the time on by step, firing every timer that falls due on the way.
    void advance(ms step)
    {
        const ms end = m_now + step;
        for (;;) {
            Timer *next = nullptr;
            for (Timer *timer : m_timers) {
                if (timer->m_active && timer->m_due <= end && (!next || timer->m_due < next->m_due))
                    next = timer;
            }
            if (!next)
                break;
            m_now = next->m_due;
            next->m_active = false;
            next->m_fire();
        }
        m_now = end;
    }

private:
    class Timer final : public ClockTimer
    {
    public:
        Timer(ManualClock &clock, std::function<void()> fire) : m_clock(clock), m_fire(std::move(fire)) {}
        ~Timer() override { std::erase(m_clock.m_timers, this); }
        void start(ms delay) override
        {
            m_due = m_clock.m_now + delay;
            m_active = true;
        }
        void stop() override { m_active = false; }
        bool isActive() const override { return m_active; }

        ManualClock &m_clock;
        std::function<void()> m_fire;
        ms m_due{0};
        bool m_active = false;
    };

    std::vector<Timer *> m_timers;
    ms m_now{0};
};
