#pragma once

#include "sandbox/call.h"

namespace sandbox::HeroHealth {

/// A hero's full health at the player's level, with its gems, as the client reckons it.
int Max(Call& call, const Json& hero);

/// Gives every hero of the caller who is neither locked nor fallen a share of its full health back, as the client
/// does after a won wave of Zudazov Ariv. Kept here too, so that the healing outlasts the client.
void HealAfterWave(Call& call, float share);

}  // namespace sandbox::HeroHealth
