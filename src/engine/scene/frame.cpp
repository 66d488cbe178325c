/*
 * Drives the program one frame at a time and lets subsystems join in. `FrameStep` and
 * `ShutdownStep` objects fill two static lists; `RunFrame` goes through the phases in a fixed
 * order and runs the matching steps among the engine's own work. `RunUntil` repeats frames and
 * paces them on a real clock, and `Shutdown` tears everything down and resets the state. A flag
 * keeps frames and shutdown from nesting.
 */
#include "engine/scene/frame.h"

#include "base/clock.h"
#include "base/error.h"
#include "engine/scene/destroyer.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/guarded.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/scene.h"
#include "engine/scene/ticker.h"
#include "platform/net/network.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <tuple>

namespace engine {
namespace {

struct Step {
    Phase When;
    int Order;
    std::string Name;
    std::function<void()> Run;
};

bool inFrame = false;
bool isPaused = false;
bool isQuitting = false;

std::vector<Step>& Steps()
{
    // Steps are registered by constructors at namespace scope in several source files, whose order
    // is unspecified. A static inside the function exists from the first call on, however early
    // that comes.
    static std::vector<Step> steps;
    return steps;
}

std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

void RunSteps(Phase phase)
{
    for (const Step& step : Steps()) {
        if (step.When == phase)
            Guarded(step.Name, nullptr, step.Run);
    }
}

void RunFixedSteps()
{
    // A slow frame may take several fixed steps and a fast one none.
    while (frameClock.TakeFixedStep()) {
        RoutineRun::Resume(RoutineRun::Queue::FixedStep);
        RunSteps(Phase::FixedStep);
    }
}

/// Newcomers start between the phases as well, so that nothing is animated or drawn before its `OnStarted`.
void RunGameLogic()
{
    Ticker::StartNewcomers();
    RunSteps(Phase::Start);
    RunFixedSteps();
    Ticker::StartNewcomers();
    Ticker::Tick();
    RunSteps(Phase::Tick);
    RoutineRun::Resume(RoutineRun::Queue::Frame);
    RunSteps(Phase::Routines);
    Ticker::StartNewcomers();
    RunSteps(Phase::Animation);
    Ticker::LateTick();
    RunSteps(Phase::LateTick);
    Ticker::StartNewcomers();
}

void RequireNoFrame()
{
    if (inFrame)
        throw base::Error("The engine cannot be run or shut down from inside a frame");
}

}  // namespace

FrameStep::FrameStep(Phase phase, std::string_view name, std::function<void()> run, int order)
{
    Steps().push_back({phase, order, std::string(name), std::move(run)});
    std::ranges::stable_sort(Steps(), {}, [](const Step& step) { return std::tie(step.Order, step.Name); });
}

ShutdownStep::ShutdownStep(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

void RunFrame()
{
    RequireNoFrame();
    inFrame = true;
    platform::Network::Service();
    Guarded("a timer", nullptr, [] { base::Clock::Advance(1.0 / frameClock.TargetRate); });
    frameClock.BeginFrame();
    RunSteps(Phase::Pump);
    RunSteps(Phase::Input);
    RunGameLogic();
    RunSteps(Phase::Layout);
    RunSteps(Phase::Draw);
    RoutineRun::Resume(RoutineRun::Queue::EndOfFrame);
    RunSteps(Phase::EndOfFrame);
    Destroyer::EndFrame();
    RunSteps(Phase::Destroy);
    inFrame = false;
}

void RunFor(double seconds)
{
    RunUntil([] { return false; }, seconds);
}

bool RunUntil(const std::function<bool()>& test, double timeoutSeconds)
{
    const double deadline = FrameClock::Real() + timeoutSeconds;
    // The test comes before the deadline, so success on the last frame still counts; a timeout of
    // zero runs no frame.
    while (!test()) {
        if (HasReached(FrameClock::Real(), deadline))
            return false;
        if (!base::Clock::IsSimulated()) {
            // At a rate of 30 the next frame is due a thirtieth of a second after `Unscaled`. When
            // that is past already, the duration is negative and the sleep returns at once.
            const double nextFrame = frameClock.Unscaled + 1.0 / frameClock.TargetRate;
            std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - FrameClock::Real()));
        }
        RunFrame();
    }
    return true;
}

void SetPaused(bool paused)
{
    // Components hear about a change, not about a repeated call with the same value.
    if (std::exchange(isPaused, paused) != paused)
        Ticker::TellPaused(paused);
}

bool IsPaused()
{
    return isPaused;
}

void Quit()
{
    isQuitting = true;
}

bool IsQuitting()
{
    return isQuitting;
}

void Shutdown()
{
    RequireNoFrame();
    // Hooks that run during the teardown see `IsQuitting()` as true; it is cleared at the very
    // end.
    isQuitting = true;
    Ticker::TellQuit();
    Scene::DestroyEverything();
    for (const auto& reset : Resets())
        Guarded("a shutdown step", nullptr, reset);
    Destroyer::EndFrame();
    RoutineRun::ClearQueues();
    frameClock = {};
    isPaused = false;
    isQuitting = false;
}

}  // namespace engine
