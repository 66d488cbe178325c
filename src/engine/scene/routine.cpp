/*
 * Ties coroutine frames to the `RoutineRun` that drives them. A `Routine` owns its frame and
 * destroys it. The awaiters resume nothing themselves: through the caller's promise they tell the
 * run what comes next, and the run acts once the caller is suspended. `RoutineRun::Enter` must
 * therefore set `Run` before a frame is first resumed.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_run.h"

namespace engine {

Routine::Routine(Frame frame)
    : _frame(frame)
{
}

Routine::Routine(Routine&& other) noexcept
    : _frame(std::exchange(other._frame, {}))
{
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The former frame dies with `replaced`, after `_frame` has its new value; moving a routine to
    // itself leaves it unchanged.
    const Routine replaced(std::exchange(_frame, std::exchange(other._frame, {})));
    return *this;
}

Routine::~Routine()
{
    if (_frame)
        _frame.destroy();
}

Routine::Nested Routine::operator co_await() &&
{
    return {std::move(*this)};
}

void Routine::Nested::await_suspend(Frame caller) const
{
    caller.promise().Run->Enter(Callee._frame);
}

void Routine::Nested::await_resume() const
{
    // An empty routine has no frame, and so no failure to pass on.
    if (Callee._frame && Callee._frame.promise().Failure)
        std::rethrow_exception(Callee._frame.promise().Failure);
}

Routine Routine::Promise::get_return_object()
{
    return Routine(Frame::from_promise(*this));
}

void Routine::Promise::unhandled_exception() noexcept
{
    Run->Fail(*this);
}

void Wait::await_suspend(Routine::Frame caller) const
{
    caller.promise().Run->WaitFor(*this);
}

Wait NextFrame()
{
    return {Wait::Kind::Frame};
}

Wait Seconds(float seconds)
{
    return {Wait::Kind::Seconds, seconds};
}

Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}

Wait FixedStep()
{
    return {Wait::Kind::FixedStep};
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

Routine Until(std::function<bool()> test)
{
    while (!test())
        co_await NextFrame();
}

Routine While(std::function<bool()> test)
{
    while (test())
        co_await NextFrame();
}

bool RoutineHandle::IsRunning() const
{
    return _run && _run->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (_run)
        _run->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame caller) const
{
    // `await_ready` lets only a running routine get here, so `_run` is set.
    caller.promise().Run->WaitFor(*_run);
}

}  // namespace engine
