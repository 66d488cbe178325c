/*
 * Answers questions about the player's items by joining the three stack lists into one and
 * searching that. Tokens are kept apart and have their own lookup. What an item is comes from its
 * row, found by id.
 */
#include "client/data/model/store/inventory.h"

#include "base/type.h"
#include "client/data/consumables.h"

namespace QEL::Client::Model {

void InventoryItem::Describe(base::Type<InventoryItem>& type)
{
    type.Field("id", &InventoryItem::ID).Field("qty", &InventoryItem::Quantity);
}

Ptr<IConsumable> InventoryItem::GetConsumable() const
{
    return Consumables::FindItemByKey(ID);
}

void InventoryToken::Describe(base::Type<InventoryToken>& type)
{
    type.Field("id", &InventoryToken::Id)
        .Field("e_at", &InventoryToken::ExpiresAt)
        .Field("ref_id", &InventoryToken::ReferenceId);
}

void Inventory::Describe(base::Type<Inventory>& type)
{
    type.Field("id", &Inventory::ID)
        .Field("gems", &Inventory::Gems)
        .Field("recipes", &Inventory::Recipes)
        .Field("potions", &Inventory::Potions)
        .Field("tokens", &Inventory::Tokens);
}

List<Ptr<InventoryItem>> Inventory::AllItems() const
{
    // The list is new but holds the same stack pointers, so a change to a stack through it shows
    // in the inventory.
    auto items = Gems;
    items.AddRange(Recipes);
    items.AddRange(Potions);
    return items;
}

List<Ptr<InventoryItem>> Inventory::GetItemsOfType(Consumables::Types type) const
{
    return AllItems().FindAll([type](const auto& item) {
        const auto row = item->GetConsumable();
        // An id without a row has no type, so such a stack is left out whatever type is asked for.
        return row && row->ConsumableType() == type;
    });
}

int Inventory::GetItemQuantity(std::string_view itemId) const
{
    // The first match counts and stacks are not added up, so the order of AllItems matters.
    const auto item = AllItems().Find([itemId](const auto& other) { return other->ID == itemId; });
    return item ? item->Quantity : 0;
}

Ptr<InventoryToken> Inventory::GetToken(std::string_view tokenId) const
{
    // ExpiresAt is not looked at: a token past its time is still returned.
    return Tokens.Find([tokenId](const auto& token) { return token->Id == tokenId; });
}

}  // namespace QEL::Client::Model
