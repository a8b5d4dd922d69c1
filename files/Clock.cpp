#include "files/Clock.h"

#include <QTimer>

namespace {
class SystemTimer final : public ClockTimer
{
public:
    explicit SystemTimer(std::function<void()> due)
    {
        m_timer.setSingleShot(true);
        // A coarse timer may fire 5 % late, which a quiet spell of a few milliseconds would show.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(due));
    }
    void start(std::chrono::milliseconds delay) override { m_timer.start(delay); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class SystemClock final : public Clock
{
public:
    std::unique_ptr<ClockTimer> timer(std::function<void()> due) override
    {
        return std::make_unique<SystemTimer>(std::move(due));
    }
};
} // namespace

Clock &systemClock()
{
    static SystemClock clock;
    return clock;
}
