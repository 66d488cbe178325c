#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "core/safe_int.h"

namespace QEL::Client::Gamedata {

/// The player level that opens a feature.
struct FeatureData {
    static void Describe(base::Type<FeatureData>& type);

    std::string ID;
    SafeInt Level;
};

/// The features that open with the player's level. One without a row is always open.
class FeatureWrapper : public BaseGameData<FeatureData> {
public:
    bool IsLocked(std::string_view featureID) const;
    int GetUnlockLevel(std::string_view featureID) const;
    /// The card slots that have a row, in slot order.
    List<Ptr<FeatureData>> GetAbilitySlotUnlockData() const;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::FeatureData;
