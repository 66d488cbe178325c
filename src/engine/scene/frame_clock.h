#pragma once

namespace engine {

/// The state behind `Time`, in double precision so that a long session loses no accuracy. For the engine's own use.
struct FrameClock {
    static double Real();

    void BeginFrame();
    /// Moves the fixed clock one step on, unless it has caught up with the frame.
    bool TakeFixedStep();

    double Scaled = 0;
    double Unscaled = 0;
    double Fixed = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    int Count = 0;
    int TargetRate = 30;
};

extern FrameClock frameClock;

/// Forgives rounding, so that fifteen frames of a thirtieth are half a second.
inline bool HasReached(double time, double due)
{
    return !(time < due - 1e-5);
}

}  // namespace engine
