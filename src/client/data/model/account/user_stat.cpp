/*
 * Maps the player's counters and balances to their JSON keys and looks up a balance by item type.
 */
#include "client/data/model/account/user_stat.h"

#include "base/type.h"

namespace QEL::Client::Model {

void UserStat::Describe(base::Type<UserStat>& type)
{
    // Each energy pool has a recover value and a cap, and only the PvE pool has an extra; these
    // are the values from which an EnergyInfo is made.
    type.Field("level", &UserStat::Level)
        .Field("xp", &UserStat::XP)
        .Field("soft", &UserStat::SoftCurrency)
        .Field("premium", &UserStat::PremiumCurrency)
        .Field("iap", &UserStat::IAPCurrency)
        .Field("prism", &UserStat::PrismCurrency)
        .Field("v_pts", &UserStat::VIPPoints)
        .Field("energy_pvp_recover", &UserStat::_pvpRecover)
        .Field("energy_pvp_max", &UserStat::_pvpMax)
        .Field("energy_pve_recover", &UserStat::_pveRecover)
        .Field("energy_pve_max", &UserStat::_pveMax)
        .Field("guild_id", &UserStat::GuildId)
        .Field("guild_icon", &UserStat::GuildIcon)
        .Field("guild_status", &UserStat::_guildUserStatus)
        .Field("trophies", &UserStat::Trophies)
        .Field("donations", &UserStat::Donations)
        .Field("league", &UserStat::League)
        .Field("pve_energy_extra", &UserStat::_pveEnergyExtra)
        .Field("last_iap", &UserStat::LastIAP)
        .Field("pvp_streak", &UserStat::PVPStreak);
}

int UserStat::GetCurrency(Consumables::Types currencyType) const
{
    switch (currencyType) {
    case Consumables::Types::SoftCurrency:
        return SoftCurrency;
    case Consumables::Types::HardCurrency:
        // Uses the total and not the PremiumCurrency field, so the two can differ.
        return TotalPremiumCurrency();
    case Consumables::Types::PrismCurrency:
        return PrismCurrency;
    default:
        // Types without a balance here, such as Gem or InAppPurchase, give 0, which looks the same
        // as an empty balance.
        return 0;
    }
}

}  // namespace QEL::Client::Model
