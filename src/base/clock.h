#pragma once

#include "base/date_time.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace base {

/// The one source of time in the process. It follows the machine's clocks until `Simulate` is called; from then on
/// it moves only in `Advance`. Safe on any thread.
class Clock {
public:
    using AlarmId = uint64_t;

    /// Work in flight on another thread (a job, bytes on the loopback). Simulated time stands still until the last
    /// copy is gone, so that no timeout can overtake the work. Release it on that thread, after handing the result
    /// over: the main thread may be waiting in `Advance`.
    using Hold = std::shared_ptr<void>;

    /// Both start again from 0 seconds and forget all alarms.
    static void Simulate(DateTime start = DateTime(2025, 1, 15, 12));
    static void UseRealTime();
    static bool IsSimulated();

    /// Seconds since the start. Never goes back.
    static double Seconds();
    static DateTime UtcNow();

    /// Called once a frame by whoever runs the main loop, with either kind of time. Simulated time first waits for
    /// the work in flight and then moves on by `seconds`. Then the alarms that are due ring, on the calling thread.
    static void Advance(double seconds);

    [[nodiscard]] static Hold HoldForWork();
    static bool HasWorkInFlight();
    /// Blocks until no work is in flight. Logs an error and gives up when some never ends.
    static void WaitForWork();

    /// Alarms ring once, in the order of their times. See `platform::Timer`.
    static AlarmId SetAlarm(double delaySeconds, std::function<void()> ring);
    /// Returns whether the alarm was still waiting.
    static bool CancelAlarm(AlarmId id);
};

}  // namespace base
