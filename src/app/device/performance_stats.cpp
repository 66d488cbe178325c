/*
 * Samples the frame rate in an endless routine, one waiting period after another.
 */
#include "app/device/performance_stats.h"

#include "base/numbers.h"

Routine PerformanceStats::Sample()
{
    for (;;) {
        const int firstFrame = engine::Time::FrameCount();
        const float start = engine::Time::Real();
        co_await Seconds(frequency);
        // Divides by the time measured, as the wait can overrun `frequency`: 31 frames in 0.52
        // seconds give 60.
        FPS = base::RoundToInt((engine::Time::FrameCount() - firstFrame) / (engine::Time::Real() - start));
    }
}
