/*
 * Every draw comes from one generator that lives for the whole program, so `Seed` fixes all that
 * follow.
 */
#include "engine/scene/random.h"

#include <cmath>
#include <random>

namespace engine::Random {
namespace {

std::mt19937& Generator()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

Vec2 OnUnitCircle()
{
    const float angle = Range(0.0f, 2 * Pi);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void Seed(uint32_t seed)
{
    Generator().seed(seed);
}

int Range(int min, int max)
{
    // The standard distributions differ between libraries, which would make a seeded test depend on its machine.
    const double fraction = Generator()() / 4294967296.0;
    // The fraction stays below 1, so 0.99 in `Range(2, 5)` gives 2 + 2 = 4; subtracting as doubles
    // keeps a wide span from overflowing.
    return static_cast<int>(min + static_cast<int64_t>(fraction * (static_cast<double>(max) - min)));
}

float Range(float min, float max)
{
    return LerpUnclamped(min, max, Value());
}

float Value()
{
    return static_cast<float>(Generator()() >> 8) / 0xFFFFFF;
}

Vec3 InsideUnitSphere()
{
    // Volume grows with the cube of the radius, so a plain draw would crowd the centre.
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vec3 OnUnitSphere()
{
    // Equal slices of z cover equal areas of the sphere.
    const float z = Range(-1.0f, 1.0f);
    return {OnUnitCircle() * std::sqrt(1 - z * z), z};
}

}  // namespace engine::Random
