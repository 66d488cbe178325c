#include "base/clock.h"
#include "bench/signed_in_game.h"

#include <benchmark/benchmark.h>

namespace {

/// A first start with its sandbox, as far as the choice of the first mode. The simulated clock skips the fixed waits.
void Start(benchmark::State& state)
{
    base::Clock::Simulate();
    for (auto _ : state)
        const SignedInGame game;
}

BENCHMARK(Start)->Name("app/start")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
