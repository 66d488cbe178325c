#pragma once

/// The random source of battle rules. Until the first `SetSeed` it passes on the engine's general source; from then
/// on, for all later battles too, it gives the sequence that both peers of a live match share. Main thread only.
namespace QEL::RandomUtility {

/// Starts the sequence of that seed from its beginning.
void SetSeed(int seed);
/// The last seed given.
int Seed();

/// From `min` up to but not including `max`.
int RandRange_Deterministic(int min, int max);
float RandRange_Deterministic(float min, float max);
/// From 0 to 1.
float Rand_Deterministic();

}  // namespace QEL::RandomUtility

namespace RandomUtility = QEL::RandomUtility;
