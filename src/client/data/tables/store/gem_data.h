/*
 * Declares a gem as a table row that is also a consumable, so that code written for `IConsumable`
 * can show and sell it without knowing its kind. Most answers of that interface come straight from
 * the row's fields.
 */
#pragma once

#include "client/data/i_consumable.h"
#include "client/data/tables/battle/stat_data.h"
#include "client/data/tables/key_value.h"

namespace QEL::Client::Gamedata {

/// A gem: its bonuses, and what it takes to craft and to socket.
struct GemData : base::Object, IConsumable {
    static void Describe(base::Type<GemData>& type);

    /// Its worth in gems of the first tier.
    int GetCommonGemQuantity() const;
    int BonusTo(StatDataType stat) const;

    std::string GetID() const override { return ID; }
    Consumables::Types ConsumableType() const override { return Consumables::Types::Gem; }
    // The id is part of the file name: "ruby_1" gives "UI/CommonIcons/Gems/icon_ruby_1".
    std::string GetIcon() const override { return "UI/CommonIcons/Gems/icon_" + ID; }
    int GetQuantity() const override { return _quantity; }
    std::string GetLocalizedName() const override;
    std::string GetLocalizedDescription() const override;
    int GetSellValue() const override { return SellValue; }

    std::string ID;
    std::string FriendlyName;
    std::string Description;
    // A text from the data, apart from `ConsumableType`, which is `Gem` for every row.
    std::string Type;
    SafeInt Tier;  ///< From 1.
    SafeInt Health;
    SafeInt Strength;
    SafeInt Defense;
    SafeInt Evasion;
    SafeInt Luck;
    SafeInt Initiative;
    SafeInt RequiredLevel;
    SafeInt Upcost;
    KeyValueList RequiredItems;
    SafeInt SellValue;
    SafeInt SocketCost;
    SafeInt RemoveCost;
    // Bound like the other columns, and one until something sets it.
    int _quantity = 1;
};

class GemWrapper : public BaseGameData<GemData> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::GemData;
