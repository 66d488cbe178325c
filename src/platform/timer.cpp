/*
 * Runs actions after a wait by setting alarms on base::Clock. The alarm's callback owns the
 * Schedule while a Timer only watches it, so the schedule needs no handle to live. Ring and Cancel
 * meet in the Pending flag.
 */
#include "platform/timer.h"

#include "base/clock.h"

#include <atomic>

namespace platform {

/// Owned by its waiting alarm.
struct Timer::Schedule : std::enable_shared_from_this<Schedule> {
    Schedule(double seconds, bool repeats, std::function<void()> action)
        : Seconds(seconds)
        , Repeats(repeats)
        , Action(std::move(action))
    {
    }

    // shared_from_this needs an owning shared_ptr, so the Timer constructor calls this and the
    // Schedule constructor cannot.
    void Arm()
    {
        Alarm = base::Clock::SetAlarm(Seconds, [self = shared_from_this()] { self->Ring(); });
    }

    void Ring()
    {
        // An alarm that still goes off after Cancel does nothing.
        if (!Pending)
            return;
        // Settled before the action runs: a Cancel inside a repeating action then reaches the next
        // alarm, and a single timer no longer counts as pending during its own.
        if (Repeats)
            Arm();
        else
            Pending = false;
        Action();
    }

    const double Seconds;
    const bool Repeats;
    const std::function<void()> Action;
    std::atomic<base::Clock::AlarmId> Alarm = 0;
    std::atomic<bool> Pending = true;
};

Timer::Timer(const std::shared_ptr<Schedule>& schedule)
    : _schedule(schedule)
{
    schedule->Arm();
}

Timer Timer::After(double seconds, std::function<void()> action)
{
    return Timer(std::make_shared<Schedule>(seconds, false, std::move(action)));
}

Timer Timer::Every(double seconds, std::function<void()> action)
{
    return Timer(std::make_shared<Schedule>(seconds, true, std::move(action)));
}

bool Timer::IsPending() const
{
    const auto schedule = _schedule.lock();
    return schedule && schedule->Pending;
}

void Timer::Cancel() const
{
    if (const auto schedule = _schedule.lock()) {
        schedule->Pending = false;
        base::Clock::CancelAlarm(schedule->Alarm);
    }
}

}  // namespace platform
