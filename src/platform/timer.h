#pragma once

#include <functional>
#include <memory>

namespace platform {

/// Runs an action later, inside `base::Clock::Advance`. This is only a handle: dropping it does not stop the timer.
class Timer {
public:
    Timer() = default;

    static Timer After(double seconds, std::function<void()> action);
    /// Each wait starts when the one before it ends, so ticks missed during a stall are not made up.
    static Timer Every(double seconds, std::function<void()> action);

    bool IsPending() const;
    /// May be called from inside the action.
    void Cancel() const;

private:
    struct Schedule;

    explicit Timer(const std::shared_ptr<Schedule>& schedule);

    std::weak_ptr<Schedule> _schedule;
};

}  // namespace platform
