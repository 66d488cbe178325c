#pragma once

#include "engine/scene/math.h"

#include <cstdint>

/// The general random source, for looks and for the AI's noise. Battle rules never draw from it.
namespace engine::Random {

/// Makes the draws repeatable, for tests. Unseeded, every run differs.
void Seed(uint32_t seed);

/// From `min` up to but not including `max`; `min` when they are equal.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

}  // namespace engine::Random
