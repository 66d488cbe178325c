/*
 * Advances the game's clocks once per frame and hands them out as floats. `BeginFrame` measures
 * the frame, then `TakeFixedStep` is called until it returns false, so that fixed time catches up
 * with scaled time.
 */
#include "engine/scene/time.h"

#include "base/clock.h"
#include "engine/scene/frame_clock.h"

#include <algorithm>

namespace engine {
namespace {

/// After a stall the game goes on from where it was, and does not leap ahead.
constexpr double LongestFrame = 1.0 / 3;
// With `LongestFrame`, this limits one frame to about 33.3 scaled seconds, or some 1667 fixed
// steps.
constexpr float HighestScale = 100;

}  // namespace

FrameClock frameClock;

double FrameClock::Real()
{
    return base::Clock::Seconds();
}

void FrameClock::BeginFrame()
{
    const double now = Real();
    const double elapsed = std::clamp(now - Unscaled, 0.0, LongestFrame);
    // Takes the full time, not the clamped one: after a stall of 2 s at scale 1, `Unscaled` gains
    // 2 s but `Scaled` only a third of a second.
    Unscaled = now;
    Scaled += elapsed * Scale;
    UnscaledDelta = static_cast<float>(elapsed);
    Delta = UnscaledDelta * Scale;
    ++Count;
}

bool FrameClock::TakeFixedStep()
{
    if (!HasReached(Scaled, Fixed + Time::FixedDelta))
        return false;
    Fixed += Time::FixedDelta;
    return true;
}

float Time::Delta()
{
    return frameClock.Delta;
}

float Time::UnscaledDelta()
{
    return frameClock.UnscaledDelta;
}

float Time::Now()
{
    return static_cast<float>(frameClock.Scaled);
}

float Time::Unscaled()
{
    return static_cast<float>(frameClock.Unscaled);
}

float Time::Real()
{
    return static_cast<float>(FrameClock::Real());
}

float Time::Fixed()
{
    return static_cast<float>(frameClock.Fixed);
}

int Time::FrameCount()
{
    return frameClock.Count;
}

float Time::Scale()
{
    return frameClock.Scale;
}

void Time::SetScale(float scale)
{
    // A NaN fails the comparison and so also becomes 0.
    frameClock.Scale = scale > 0 ? std::min(scale, HighestScale) : 0;
}

int Time::TargetFrameRate()
{
    return frameClock.TargetRate;
}

void Time::SetTargetFrameRate(int framesPerSecond)
{
    // At least 1, so that a frame length can be had by dividing by it.
    frameClock.TargetRate = std::max(framesPerSecond, 1);
}

}  // namespace engine
