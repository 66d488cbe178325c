#pragma once

#include "sandbox/game_data.h"

namespace sandbox {

/// Draws one entry of a row of the "pools" table, by weight. An entry that names a rarity comes back with the key "k"
/// of a card or a companion of that rarity.
Json DrawFromPool(const GameData& data, const Json& poolId);
/// Every {k, v} pair that a draw can give, with its "chance" from 0 to 1 and any "rarity"; the last entry's come first.
Json OutcomesOfPool(const GameData& data, const Json& poolId);

}  // namespace sandbox
