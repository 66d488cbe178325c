#pragma once

/// The engine's clocks, in seconds. They all follow `base::Clock`, and all but `Real` stand still during a frame.
namespace engine::Time {

/// The length of this frame, times the time scale.
float Delta();
float UnscaledDelta();
/// Scaled time from the engine's start to this frame.
float Now();
float Unscaled();
/// Time since the engine's start, at this very moment, whatever the scale.
float Real();
/// Scaled time of the latest fixed step.
float Fixed();
inline constexpr float FixedDelta = 0.02f;
int FrameCount();

float Scale();
/// Takes effect with the next frame. A negative scale counts as 0.
void SetScale(float scale);

/// The rate that a window is paced to, and that gives a simulated frame its length.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace engine::Time
