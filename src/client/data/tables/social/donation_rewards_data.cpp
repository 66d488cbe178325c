/*
 * Binds a donation reward row, and answers what a rarity earns in XP or in essence. Each answer
 * looks the row up afresh by its rarity.
 */
#include "client/data/tables/social/donation_rewards_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void DonationRewardsData::Describe(base::Type<DonationRewardsData>& type)
{
    type.Field("donation_rarity", &DonationRewardsData::DonationRarity)
        .Field("donation_xp", &DonationRewardsData::DonationXP)
        .Field("donation_essence", &DonationRewardsData::DonationEssence);
}

int DonationRewardsDataWrapper::GetXpRewardForRarity(int rarity) const
{
    const auto row = FindByPK(rarity);
    // A rarity without a row must not be dereferenced, so it gives 0.
    return row ? row->DonationXP.GetValue() : 0;
}

int DonationRewardsDataWrapper::GetCurrencyRewardForRarity(int rarity) const
{
    const auto row = FindByPK(rarity);
    // The currency is the essence column.
    return row ? row->DonationEssence.GetValue() : 0;
}

}  // namespace QEL::Client::Gamedata
