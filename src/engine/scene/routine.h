#pragma once

#include "base/ptr.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>

namespace engine {

class RoutineRun;

/// Work that goes on over several frames. Write a member function that returns `Routine` and takes its arguments by
/// value, and hand it to `StartRoutine` or `co_await` it from another routine. It may `co_await`:
/// `NextFrame()`, `Seconds(t)`, `RealSeconds(t)`, `FixedStep()`, `EndOfFrame()`, `Until(test)`, `While(test)`,
/// another `Routine` (which runs as part of this one) or a `RoutineHandle`.
/// A routine holds the memory of the object that it is a member of, whichever component runs it.
class [[nodiscard]] Routine {
public:
    struct Nested;
    struct Promise;
    using Frame = std::coroutine_handle<Promise>;

    /// A routine that has nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    Nested operator co_await() &&;

private:
    friend class RoutineRun;

    explicit Routine(Frame frame);

    Frame _frame;
};

/// A routine that runs as part of the one that awaits it. What it throws comes out of the `co_await`.
struct Routine::Nested {
    bool await_ready() const { return !Callee._frame; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

    Routine Callee;
};

/// What a routine is waiting for.
struct [[nodiscard]] Wait {
    enum class Kind : uint8_t { Frame, Seconds, RealSeconds, FixedStep, EndOfFrame };

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller) const;
    void await_resume() const {}

    Kind For = Kind::Frame;
    float Duration = 0;
};

Wait NextFrame();
/// Scaled time, and at least one frame even for 0.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait FixedStep();
/// After this frame was drawn.
Wait EndOfFrame();
/// These test at once and then once a frame. The test may capture `this` and the routine's locals by reference.
Routine Until(std::function<bool()> test);
Routine While(std::function<bool()> test);

/// Names a started routine. Dropping the handle lets the routine run on; an empty one counts as finished.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next `co_await`, and no further.
    void Stop() const;

    /// Awaiting a handle waits until its routine has ended or was stopped.
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame caller) const;
    void await_resume() const {}

private:
    friend class RoutineRun;

    Ptr<RoutineRun> _run;
};

struct Routine::Promise {
    Promise() = default;

    template<class Self, class... Args>
        requires std::is_base_of_v<base::Object, Self>
    explicit Promise(Self& self, Args&...)
        : Owner(base::ObjectOf(&self))
    {
    }

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept;

    Ptr<base::Object> Owner;
    RoutineRun* Run = nullptr;
    Frame Caller;
    std::exception_ptr Failure;
};

template<class T>
inline constexpr bool OwnsItsValue
    = !std::is_reference_v<T> && !std::is_pointer_v<T> && !std::is_same_v<T, std::string_view>;

template<class T, class Class = std::remove_cvref_t<T>>
concept SafeFirstArgument = OwnsItsValue<T> || std::is_base_of_v<base::Object, Class> || std::is_empty_v<Class>;

}  // namespace engine

template<>
struct std::coroutine_traits<engine::Routine> {
    using promise_type = engine::Routine::Promise;
};

/// Refuses, while compiling, the routines that could outlive what they refer to.
template<class First, class... Rest>
struct std::coroutine_traits<engine::Routine, First, Rest...> {
    static_assert(engine::SafeFirstArgument<First>,
        "A routine is a member of a base::Object, or takes every argument by value; never a capturing lambda.");
    static_assert((engine::OwnsItsValue<Rest> && ...),
        "A routine takes its arguments by value: no references, raw pointers or string views.");

    using promise_type = engine::Routine::Promise;
};

using engine::EndOfFrame;
using engine::FixedStep;
using engine::NextFrame;
using engine::RealSeconds;
using engine::Routine;
using engine::RoutineHandle;
using engine::Seconds;
using engine::Until;
using engine::While;
