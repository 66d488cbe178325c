#pragma once

#include "engine/scene/singleton.h"

/// Measures the frame rate.
class PerformanceStats : public Singleton<PerformanceStats> {
public:
    /// Memory is not measured: the first two give -1, and the others do nothing.
    static int CurrentMemoryUsage() { return -1; }
    static int AvailableMemory() { return -1; }
    static void PrintCurrentMemoryUsage() {}
    static void PrintAvailableMemory() {}

    /// 0 until the first sample.
    int FPS = 0;
    /// The seconds between samples.
    float frequency = 0.5f;

protected:
    void OnStarted() override { StartRoutine(Sample()); }

private:
    Routine Sample();
};
