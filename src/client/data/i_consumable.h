#pragma once

#include <string>

#include "base/enum.h"

namespace QEL::Client::Consumables {

/// The item type codes, which the server shares.
enum class Types {
    Character = 1,
    Skin = 2,
    Ability = 3,
    TeamXP = 4,
    SoftCurrency = 6,
    HardCurrency = 7,
    PrismCurrency = 8,
    SkillPoint = 11,
    Gem = 12,
    Recipe = 13,
    XPPotion = 14,
    PvEEnergyPotion = 15,
    PvPEnergyPotion = 16,
    TalentXPPotion = 17,
    RevivePotion = 18,
    InAppPurchase = 19,  ///< As a price: real money.
    PVEEnergyRefill = 20,
    PVPEnergyRefill = 21,
    Companion = 22,
    RodevovErezPotion = 23,
};
DESCRIBE_ENUM(Types, Character, Skin, Ability, TeamXP, SoftCurrency, HardCurrency, PrismCurrency, SkillPoint, Gem,
    Recipe, XPPotion, PvEEnergyPotion, PvPEnergyPotion, TalentXPPotion, RevivePotion, InAppPurchase, PVEEnergyRefill,
    PVPEnergyRefill, Companion, RodevovErezPotion);

/// The types that the inventory keeps and shows as potions.
constexpr bool IsPotion(Types type)
{
    switch (type) {
    case Types::XPPotion:
    case Types::PvEEnergyPotion:
    case Types::PvPEnergyPotion:
    case Types::TalentXPPotion:
    case Types::RevivePotion:
    case Types::PVEEnergyRefill:
    case Types::PVPEnergyRefill:
    case Types::RodevovErezPotion:
        return true;
    default:
        return false;
    }
}

}  // namespace QEL::Client::Consumables

namespace QEL::Client::Gamedata {

/// Anything that a reward, store or inventory widget can show.
class IConsumable {
public:
    virtual ~IConsumable() = default;

    /// Empty for a drop without a key.
    virtual std::string GetID() const = 0;
    virtual Consumables::Types ConsumableType() const = 0;
    /// An asset id.
    virtual std::string GetIcon() const = 0;
    virtual int GetQuantity() const = 0;
    virtual std::string GetLocalizedName() const = 0;
    virtual std::string GetLocalizedDescription() const = 0;
    /// In soft currency.
    virtual int GetSellValue() const = 0;
};

}  // namespace QEL::Client::Gamedata

namespace Consumables = QEL::Client::Consumables;
using QEL::Client::Gamedata::IConsumable;
