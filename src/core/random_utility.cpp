/*
 * Draws battle numbers from one optional seeded generator, and from the engine's source while that
 * is empty. The int, range and unit draws all advance the same generator, so an extra or missing
 * call shifts every later result.
 */
#include "core/random_utility.h"

#include "core/subtractive_generator.h"
#include "engine/scene/frame.h"
#include "engine/scene/random.h"

#include <optional>

namespace QEL::RandomUtility {
namespace {

int _seed = 0;
std::optional<SubtractiveGenerator> _rand;

const engine::ShutdownStep ForgetSeed{[] {
    _seed = 0;
    _rand.reset();
}};

}  // namespace

void SetSeed(int seed)
{
    _seed = seed;
    _rand.emplace(seed);
}

int Seed()
{
    return _seed;
}

int RandRange_Deterministic(int min, int max)
{
    return _rand ? _rand->Next(min, max) : engine::Random::Range(min, max);
}

float RandRange_Deterministic(float min, float max)
{
    // A unit draw of 0.25 between 2 and 6 gives 4 * 0.25 + 2 = 3.
    return _rand ? (max - min) * Rand_Deterministic() + min : engine::Random::Range(min, max);
}

float Rand_Deterministic()
{
    return _rand ? static_cast<float>(_rand->NextDouble()) : engine::Random::Value();
}

}  // namespace QEL::RandomUtility
