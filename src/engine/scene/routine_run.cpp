/*
 * Drives routines from one wait to the next. `Start` runs a routine at once up to its first wait;
 * `Step` then puts the run in the queue that the wait chose, and `Resume` steps it again when that
 * moment of a frame comes. A run that awaits another run sits in that run's `_waiters` instead.
 * The queues are shared and have no lock, so all of this belongs on one thread.
 */
#include "engine/scene/routine_run.h"

#include "engine/scene/component.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/guarded.h"

#include <array>

namespace engine {
namespace {

using Runs = std::vector<Ptr<RoutineRun>>;

std::array<Runs, 3> queues;

Runs& Waiting(RoutineRun::Queue queue)
{
    return queues[static_cast<size_t>(queue)];
}

RoutineRun::Queue QueueFor(Wait::Kind kind)
{
    if (kind == Wait::Kind::FixedStep)
        return RoutineRun::Queue::FixedStep;
    return kind == Wait::Kind::EndOfFrame ? RoutineRun::Queue::EndOfFrame : RoutineRun::Queue::Frame;
}

}  // namespace

RoutineHandle RoutineRun::Start(Component& owner, Routine routine)
{
    RoutineHandle handle;
    if (!routine._frame)
        return handle;

    const Ptr<RoutineRun> run = New<RoutineRun>();
    run->_owner = &owner;
    run->Enter(routine._frame);
    run->_outermost = std::move(routine);
    owner._routineRuns.push_back(run);
    Step(run);
    handle._run = run;
    return handle;
}

void RoutineRun::Resume(Queue queue)
{
    Runs& waiting = Waiting(queue);
    // A run that waits again during this pass goes into the emptied queue, and so is not met
    // twice.
    Runs candidates = std::exchange(waiting, {});
    waiting.reserve(candidates.size());
    for (Ptr<RoutineRun>& run : candidates) {
        if (run->_ended)
            continue;
        if (queue != Queue::Frame || run->IsDue())
            Step(std::move(run));
        else
            waiting.push_back(std::move(run));
    }
}

void RoutineRun::ClearQueues()
{
    queues = {};
}

void RoutineRun::Stop()
{
    if (std::exchange(_ended, true))
        return;
    // Erasing the owner's entry may drop the last other hold on this run.
    const Ptr<RoutineRun> hold = this;
    if (_owner)
        std::erase(_owner->_routineRuns, hold);
    for (Ptr<RoutineRun>& waiter : std::exchange(_waiters, {}))
        Waiting(Queue::Frame).push_back(std::move(waiter));
    // A frame must not be destroyed while it executes; `Step` frees it once control is back.
    if (!_stepping)
        _outermost = {};
}

void RoutineRun::Enter(Routine::Frame callee)
{
    callee.promise().Run = this;
    callee.promise().Caller = std::exchange(_innermost, callee);
}

void RoutineRun::WaitFor(const Wait& wait)
{
    _waitingFor = wait.For;
    _waitingSinceFrame = frameClock.Count;
    _dueTime = wait.Duration + (wait.For == Wait::Kind::RealSeconds ? FrameClock::Real() : frameClock.Scaled);
    _queue = &Waiting(QueueFor(wait.For));
}

void RoutineRun::WaitFor(RoutineRun& other)
{
    _waitingFor = Wait::Kind::Frame;
    _waitingSinceFrame = -1;
    // No queue takes this run: the other one steps it on completing, or moves it to the frame
    // queue when stopped.
    _queue = nullptr;
    other._waiters.emplace_back(this);
}

void RoutineRun::Step(Ptr<RoutineRun> run)
{
    run->_stepping = true;
    const bool completed = run->Advance();
    run->_stepping = false;

    if (completed)
        run->Complete();
    else if (run->_ended)
        run->_outermost = {};
    else if (Runs* queue = run->_queue)
        queue->push_back(std::move(run));
}

bool RoutineRun::IsDue() const
{
    if (_waitingSinceFrame == frameClock.Count)
        return false;
    if (_waitingFor == Wait::Kind::Frame)
        return true;
    return HasReached(_waitingFor == Wait::Kind::Seconds ? frameClock.Scaled : frameClock.Unscaled, _dueTime);
}

bool RoutineRun::Advance()
{
    // When A awaits B, resuming A makes B innermost and the loop goes on with B; when B ends, its
    // caller A is next. If the innermost frame is the same after `resume`, it has reached a wait.
    while (!_ended) {
        const Routine::Frame current = _innermost;
        current.resume();
        if (current.done())
            _innermost = current.promise().Caller;
        if (!_innermost)
            return true;
        if (_innermost == current)
            break;
    }
    return false;
}

void RoutineRun::Complete()
{
    // Taken before `Stop`, which would queue them, so that they go on within this call.
    Runs waiters = std::exchange(_waiters, {});
    Stop();
    // `Stop` returns early for a routine that stopped itself and then reached its end, so its
    // frame is freed here.
    _outermost = {};
    for (Ptr<RoutineRun>& waiter : waiters) {
        if (waiter->IsRunning())
            Step(std::move(waiter));
    }
}

void RoutineRun::Fail(Routine::Promise& promise)
{
    // A stopped caller will never take the exception over.
    if (promise.Caller && !_ended)
        promise.Failure = std::current_exception();
    else
        LogCurrentException("a routine", _owner.Get());
}

}  // namespace engine
