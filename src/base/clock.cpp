/*
 * Keeps one process-wide clock state behind a mutex and serves real or simulated time from it. The
 * main loop drives it through Advance, which in simulated time waits for outstanding holds, moves
 * the time on and then rings the due alarms. Callbacks run and are destroyed without the lock,
 * because the mutex is not recursive and they may call the clock again.
 */
#include "base/clock.h"

#include "base/log.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace base {
namespace {

constexpr std::chrono::seconds LongestWaitForWork{60};
/// A second's worth of frames may add up to a hair less than a second.
constexpr double AlarmTolerance = 1e-6;

/// By time, and then in the order they were set.
using AlarmQueue = std::map<std::pair<double, Clock::AlarmId>, std::function<void()>>;

struct ClockState {
    std::mutex Lock;
    bool Simulated = false;
    std::chrono::steady_clock::time_point RealStart = std::chrono::steady_clock::now();
    DateTime SimulatedStart;
    double SimulatedSeconds = 0;
    int Holds = 0;
    std::condition_variable HoldsEnded;
    AlarmQueue Alarms;
    Clock::AlarmId LastAlarm = 0;

    // The caller must hold Lock.
    double Seconds() const
    {
        if (Simulated)
            return SimulatedSeconds;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - RealStart).count();
    }
};

/// Never destroyed, because threads and other statics may outlive it.
ClockState& State()
{
    static auto* state = new ClockState;
    return *state;
}

// Holds and LastAlarm carry over: a hold taken earlier still counts itself down when it ends, and
// an old alarm id never comes to mean a new alarm.
void Restart(bool simulated, DateTime start)
{
    // Declared before the lock, here and below: what an alarm captured may use the clock when it is destroyed.
    AlarmQueue forgotten;
    ClockState& state = State();
    const std::scoped_lock lock(state.Lock);
    state.Simulated = simulated;
    state.RealStart = std::chrono::steady_clock::now();
    state.SimulatedStart = start;
    state.SimulatedSeconds = 0;
    forgotten.swap(state.Alarms);
}

// Removes and returns the earliest due alarm whose id is at most `newest`, or an empty node.
// Taking one at a time lets a ringing alarm still cancel the next.
AlarmQueue::node_type TakeDueAlarm(double now, Clock::AlarmId newest)
{
    const std::scoped_lock lock(State().Lock);
    AlarmQueue& alarms = State().Alarms;
    // The queue is sorted by time, so the search can stop at the first alarm that is not yet due.
    for (auto alarm = alarms.begin(); alarm != alarms.end() && alarm->first.first <= now + AlarmTolerance; ++alarm) {
        if (alarm->first.second <= newest)
            return alarms.extract(alarm);
    }
    return {};
}

}  // namespace

void Clock::Simulate(DateTime start)
{
    Restart(true, start);
}
void Clock::UseRealTime()
{
    Restart(false, {});
}

bool Clock::IsSimulated()
{
    const std::scoped_lock lock(State().Lock);
    return State().Simulated;
}

double Clock::Seconds()
{
    const std::scoped_lock lock(State().Lock);
    return State().Seconds();
}

DateTime Clock::UtcNow()
{
    using namespace std::chrono;
    const std::scoped_lock lock(State().Lock);
    if (State().Simulated)
        return State().SimulatedStart + TimeSpan::FromSeconds(State().SimulatedSeconds);
    // Real time of day comes from the system clock, which may be set back, unlike the steady clock
    // behind Seconds.
    return DateTime::FromUnixMilliseconds(floor<milliseconds>(system_clock::now()).time_since_epoch().count());
}

void Clock::Advance(double seconds)
{
    if (IsSimulated())
        WaitForWork();

    std::unique_lock lock(State().Lock);
    // A negative step counts as 0. In real time this sum is not read, and Restart clears it before
    // simulation begins.
    State().SimulatedSeconds += std::max(0.0, seconds);
    const double now = State().Seconds();
    // An alarm set by a ringing one waits for the next call, or one with no delay could ring for ever.
    const AlarmId newest = State().LastAlarm;
    lock.unlock();

    while (const auto alarm = TakeDueAlarm(now, newest)) {
        // A ring that throws a standard exception is logged, and the remaining due alarms still
        // ring.
        try {
            alarm.mapped()();
        } catch (const std::exception& exception) {
            LogException(exception, "A timer failed");
        }
    }
}

Clock::Hold Clock::HoldForWork()
{
    const std::scoped_lock lock(State().Lock);
    ++State().Holds;
    // The pointer only carries the state to the deleter, which frees nothing: it runs when the
    // last copy goes and lowers the count.
    return Hold(&State(), [](ClockState* state) {
        const std::scoped_lock lock(state->Lock);
        if (--state->Holds == 0)
            state->HoldsEnded.notify_all();
    });
}

bool Clock::HasWorkInFlight()
{
    const std::scoped_lock lock(State().Lock);
    return State().Holds > 0;
}

void Clock::WaitForWork()
{
    std::unique_lock lock(State().Lock);
    // Waiting releases the lock, so the deleters of the holds can take it. The result is false
    // only if holds remain after the full wait.
    if (State().Holds == 0 || State().HoldsEnded.wait_for(lock, LongestWaitForWork, [] { return State().Holds == 0; }))
        return;
    lock.unlock();
    LogError("Work on another thread has held the clock for {} seconds", LongestWaitForWork.count());
}

Clock::AlarmId Clock::SetAlarm(double delaySeconds, std::function<void()> ring)
{
    ClockState& state = State();
    const std::scoped_lock lock(state.Lock);
    // At 5 seconds, a delay of 2 gives the key (7, id). A negative delay counts as 0. Ids start at
    // 1 and rise, so alarms for the same time keep their order.
    state.Alarms.emplace(std::pair(state.Seconds() + std::max(0.0, delaySeconds), ++state.LastAlarm), std::move(ring));
    return state.LastAlarm;
}

bool Clock::CancelAlarm(AlarmId id)
{
    AlarmQueue::node_type cancelled;
    const std::scoped_lock lock(State().Lock);
    AlarmQueue& alarms = State().Alarms;
    // The key begins with the time, so finding an id takes a walk through the whole queue.
    const auto alarm
        = std::find_if(alarms.begin(), alarms.end(), [id](auto& entry) { return entry.first.second == id; });
    // An alarm that is ringing has already left the queue, so cancelling it returns false.
    if (alarm != alarms.end())
        cancelled = alarms.extract(alarm);
    return !cancelled.empty();
}

}  // namespace base
