#pragma once

#include <algorithm>

#include "base/describe.h"
#include "client/data/i_consumable.h"
#include "client/data/model/account/energy_info.h"
#include "client/data/model/progress/guild.h"
#include "core/safe_int.h"

namespace QEL::Client::Model {

/// The player's level, currencies, energy and standing. Every answer that carries one replaces it as a whole.
class UserStat {
public:
    static void Describe(base::Type<UserStat>& type);

    int WinStreak() const { return std::max<int>(PVPStreak, 0); }
    EnergyInfo PVP() const { return {_pvpRecover, _pvpMax, 0}; }
    EnergyInfo PVE() const { return {_pveRecover, _pveMax, _pveEnergyExtra}; }
    Model::GuildUserStatus GuildUserStatus() const { return static_cast<Model::GuildUserStatus>(_guildUserStatus); }
    int TotalPremiumCurrency() const { return PremiumCurrency + IAPCurrency; }
    /// 0 for a type that is no currency.
    int GetCurrency(Consumables::Types currencyType) const;

    SafeInt Level;
    SafeInt XP;  ///< Within the current level.
    SafeInt SoftCurrency;
    SafeInt PremiumCurrency;  ///< Earned in play.
    SafeInt IAPCurrency;  ///< Premium currency that was bought.
    SafeInt PrismCurrency;
    SafeInt VIPPoints;
    double _pvpRecover = 0;
    SafeInt _pvpMax;
    double _pveRecover = 0;
    SafeInt _pveMax;
    std::string GuildId;
    std::string GuildIcon;
    int _guildUserStatus = 0;
    SafeInt Trophies = 1;
    SafeInt Donations = 1;
    SafeInt League = 1;
    SafeInt _pveEnergyExtra;
    SafeInt LastIAP;
    SafeInt PVPStreak;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::UserStat;
