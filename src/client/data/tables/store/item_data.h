#pragma once

#include "client/data/i_consumable.h"
#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "core/safe_int.h"

namespace QEL::Client::Gamedata {

/// Something to own that is no character, card or gem: a currency, a potion, a recipe.
struct ItemData : base::Object, IConsumable {
    static void Describe(base::Type<ItemData>& type);

    std::string GetID() const override { return ID; }
    Consumables::Types ConsumableType() const override { return Type; }
    /// Without an `Icon` folder, that of its type; empty when the type has no row.
    std::string GetIcon() const override;
    int GetQuantity() const override { return Quantity; }
    std::string GetLocalizedName() const override;
    std::string GetLocalizedDescription() const override;
    int GetSellValue() const override { return SellValue; }

    std::string ID;
    std::string FriendlyName;
    std::string Description;
    Consumables::Types Type = {};
    std::string ItemId;
    SafeInt Quantity;
    SafeInt Amount;
    SafeInt SellValue;
    std::string Icon;
    bool IsHidden = false;
    std::string CardPath;
};

class ItemsWrapper : public BaseGameData<ItemData> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::ItemData;
