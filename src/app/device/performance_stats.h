#pragma once

#include "engine/scene/singleton.h"

/// Measures the frame rate.
class PerformanceStats : public Singleton<PerformanceStats> {
public:
    /// 0 until the first sample.
    int FPS = 0;
    /// The seconds between samples.
    float frequency = 0.5f;

protected:
    void OnStarted() override { StartRoutine(Sample()); }

private:
    Routine Sample();
};
