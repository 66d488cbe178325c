#pragma once

#include "base/describe.h"
#include "client/data/i_consumable.h"

namespace QEL::Client::Model {

/// A stack of one item.
struct InventoryItem {
    static void Describe(base::Type<InventoryItem>& type);

    /// None when the id has no row.
    Ptr<IConsumable> GetConsumable() const;

    std::string ID;
    int Quantity = 0;
};

/// A timer or an entitlement that the server keeps for the player.
struct InventoryToken {
    static void Describe(base::Type<InventoryToken>& type);

    std::string Id;
    int ExpiresAt = 0;
    std::string ReferenceId;
};

/// What the player owns besides heroes, cards and currencies.
class Inventory {
public:
    static void Describe(base::Type<Inventory>& type);
    static bool IsItemValid(const Ptr<InventoryItem>& item) { return item->GetConsumable() != nullptr; }

    /// The gems, then the recipes, then the potions.
    List<Ptr<InventoryItem>> AllItems() const;
    List<Ptr<InventoryItem>> GetItemsOfType(Consumables::Types type) const;
    int GetItemQuantity(std::string_view itemId) const;
    Ptr<InventoryToken> GetToken(std::string_view tokenId) const;

    std::string ID;
    List<Ptr<InventoryItem>> Gems;
    List<Ptr<InventoryItem>> Recipes;
    List<Ptr<InventoryItem>> Potions;
    List<Ptr<InventoryToken>> Tokens;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::Inventory;
using QEL::Client::Model::InventoryItem;
using QEL::Client::Model::InventoryToken;
