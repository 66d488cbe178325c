/*
 * Binds a kind of item and lets it act as a consumable with a quantity. Its name and description
 * are borrowed from the matching currency's item row, if it has one.
 */
#include "client/data/tables/store/item_type_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void ItemTypeData::Describe(base::Type<ItemTypeData>& type)
{
    type.Field("id", &ItemTypeData::ID).Field("desc", &ItemTypeData::Description).Field("icon", &ItemTypeData::Icon);
}

Ptr<ItemTypeData> ItemTypeData::ValueOf(const Ptr<ItemTypeData>& data, int quantity)
{
    // The row is shared through the table, so the quantity goes on a copy. `data` must not be
    // null, as it is dereferenced.
    auto copy = New<ItemTypeData>(*data);
    copy->Quantity = quantity;
    return copy;
}

Ptr<ItemData> ItemTypeData::GetItemData() const
{
    // A currency's item row has a fixed key, which has to match the items table.
    switch (ConsumableType()) {
    case Consumables::Types::SoftCurrency:
        return Tables()->Items->FindByPK("sc");
    case Consumables::Types::HardCurrency:
        return Tables()->Items->FindByPK("hc");
    case Consumables::Types::PrismCurrency:
        return Tables()->Items->FindByPK("pc");
    default:
        return {};
    }
}

std::string ItemTypeData::GetLocalizedName() const
{
    const auto item = GetItemData();
    // The fallback is not passed through `Localize`.
    return item ? item->GetLocalizedName() : Description;
}

std::string ItemTypeData::GetLocalizedDescription() const
{
    const auto item = GetItemData();
    return item ? item->GetLocalizedDescription() : Description;
}

}  // namespace QEL::Client::Gamedata
