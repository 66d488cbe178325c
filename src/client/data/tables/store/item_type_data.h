#pragma once

#include "client/data/tables/store/item_data.h"

namespace QEL::Client::Gamedata {

/// A kind of item. It stands in for a reward that has no key.
struct ItemTypeData : base::Object, IConsumable {
    static void Describe(base::Type<ItemTypeData>& type);
    /// A copy of the row that carries a quantity.
    static Ptr<ItemTypeData> ValueOf(const Ptr<ItemTypeData>& data, int quantity);

    /// The item row of a currency; none for the other kinds.
    Ptr<ItemData> GetItemData() const;

    std::string GetID() const override { return std::to_string(ID); }
    Consumables::Types ConsumableType() const override { return static_cast<Consumables::Types>(ID); }
    std::string GetIcon() const override { return "UI/CommonIcons/" + Icon; }
    int GetQuantity() const override { return Quantity; }
    std::string GetLocalizedName() const override;
    std::string GetLocalizedDescription() const override;
    int GetSellValue() const override { return 0; }

    int ID = 0;
    std::string Description;  ///< Shown as it is.
    std::string Icon;
    int Quantity = 0;
};

class ItemTypesWrapper : public BaseGameData<ItemTypeData, int> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::ItemTypeData;
