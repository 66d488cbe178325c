/*
 * Declares a row of two texts and its table, which adds no lookups of its own to `BaseGameData`.
 */
#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"

namespace QEL::Client::Gamedata {

/// A chest on a map.
struct TreasureData {
    static void Describe(base::Type<TreasureData>& type);

    std::string ID;
    std::string AssetName;
};

class TreasureWrapper : public BaseGameData<TreasureData> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::TreasureData;
