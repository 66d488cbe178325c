#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// The parts of a frame, in their order. Steps that join a phase run after the engine's own work in it.
enum class Phase {
    Pump,  ///< What timers, finished jobs and the network have brought.
    Input,
    Start,
    FixedStep,  ///< Runs as often as the fixed clock needs to catch up.
    Tick,
    Routines,
    Animation,
    LateTick,
    Layout,
    Draw,
    EndOfFrame,
    Destroy,
};

/// Joins a subsystem to every frame. Define one at namespace scope in the subsystem's own source file:
///
///     const FrameStep AdvanceStep{Phase::Animation, "animators", AdvanceAnimators};
///
/// The steps of a phase run by rising `order`, then by name.
struct FrameStep {
    FrameStep(Phase phase, std::string_view name, std::function<void()> run, int order = 0);
};

/// Has `Shutdown` put static state back to how the program began, after every object was destroyed.
/// Define one at namespace scope beside that state.
struct ShutdownStep {
    explicit ShutdownStep(std::function<void()> reset);
};

/// Serves the network, advances `base::Clock` and runs one frame. On the simulated clock a frame lasts 1 /
/// `Time::TargetFrameRate()`.
void RunFrame();
/// For programs without a window. These count in unscaled time, and pace the frames when the clock is real.
void RunFor(double seconds);
/// Tests at once and after each frame. False when the time ran out first.
bool RunUntil(const std::function<bool()>& test, double timeoutSeconds);

/// Tells every component that the application went to the background or came back.
void SetPaused(bool paused);
bool IsPaused();

/// Asks the program's loop to end after this frame.
void Quit();
bool IsQuitting();

/// Runs the quit hooks, destroys every object and template, then runs the shutdown steps.
/// The engine is then as new, and can be used again.
void Shutdown();

}  // namespace engine
