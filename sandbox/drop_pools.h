#pragma once

#include "sandbox/game_data.h"

namespace sandbox {

/// Draws one entry of a row of the "pools" table, by weight. An entry that names a rarity comes back with the key "k"
/// of a card or a companion of that rarity.
Json DrawFromPool(const GameData& data, const Json& poolId);

}  // namespace sandbox
