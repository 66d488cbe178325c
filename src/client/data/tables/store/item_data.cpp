/*
 * Binds an item row, picks its icon and localizes its texts. The icon comes from the item's own
 * folder if it names one, and otherwise from the table of item types.
 */
#include "client/data/tables/store/item_data.h"

#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/store/item_type_data.h"

namespace QEL::Client::Gamedata {

void ItemData::Describe(base::Type<ItemData>& type)
{
    // `AsNumber` belongs to the "type" field before it, so it has to stay right behind it.
    type.Field("id", &ItemData::ID)
        .Field("fid", &ItemData::FriendlyName)
        .Field("did", &ItemData::Description)
        .Field("type", &ItemData::Type)
        .AsNumber()
        .Field("item_id", &ItemData::ItemId)
        .Field("qty", &ItemData::Quantity)
        .Field("amt", &ItemData::Amount)
        .Field("sell_value", &ItemData::SellValue)
        .Field("icon", &ItemData::Icon)
        .Field("is_hidden", &ItemData::IsHidden)
        .Field("card_path", &ItemData::CardPath);
}

std::string ItemData::GetIcon() const
{
    // Folder "Potions" and id "small" give "UI/CommonIcons/Potions/icon_small".
    if (!Icon.empty())
        return "UI/CommonIcons/" + Icon + "/icon_" + ID;
    // The type table is keyed by int, hence the cast.
    const auto type = Tables()->ItemTypes->FindByPK(static_cast<int>(Type));
    return type ? type->GetIcon() : "";
}

std::string ItemData::GetLocalizedName() const
{
    return Localize(FriendlyName);
}

std::string ItemData::GetLocalizedDescription() const
{
    return Localize(Description);
}

}  // namespace QEL::Client::Gamedata
