#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "core/safe_int.h"

namespace QEL::Client::Gamedata {

/// What giving a guild mate one card of a rarity earns.
struct DonationRewardsData {
    static void Describe(base::Type<DonationRewardsData>& type);

    int DonationRarity = 0;
    SafeInt DonationXP;
    SafeInt DonationEssence;
};

/// The rewards for donations. A rarity without a row earns nothing.
class DonationRewardsDataWrapper : public BaseGameData<DonationRewardsData, int> {
public:
    int GetXpRewardForRarity(int rarity) const;
    int GetCurrencyRewardForRarity(int rarity) const;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::DonationRewardsData;
