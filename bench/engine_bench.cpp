/*
 * Measures a frame over 10,000 objects with one component each, which either overrides `Tick` or
 * waits in a routine for the next frame.
 */
#include "base/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/frame.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Count = 10'000;

class TickCounter : public Component {
    void Tick() override { ++_ticks; }

    int _ticks = 0;
};

class StepCounter : public Component {
    void OnCreated() override
    {
        SetEnabled(false);
        StartRoutine(CountSteps());
    }

    Routine CountSteps()
    {
        // Counts after the wait, so `_steps` is the number of resumptions.
        for (;; ++_steps)
            co_await NextFrame();
    }

    int _steps = 0;
};

template<class T>
void RunFramesOf(benchmark::State& state)
{
    base::Clock::Simulate();
    for (int i = 0; i < Count; ++i)
        SceneObject::Create()->AddComponent<T>();
    // One frame goes untimed, to keep first-frame work out of the result.
    engine::RunFrame();
    for (auto _ : state)
        engine::RunFrame();
    engine::Shutdown();
}

BENCHMARK(RunFramesOf<TickCounter>)->Name("engine/tick_10k")->Unit(benchmark::kMillisecond);
BENCHMARK(RunFramesOf<StepCounter>)->Name("engine/routines_10k")->Unit(benchmark::kMillisecond);

}
