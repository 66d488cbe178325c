#pragma once

#include "base/ordered_map.h"
#include "client/data/model/store/inventory.h"
#include "client/data/model/store/product.h"
#include "client/response_error.h"
#include "engine/scene/singleton.h"

/// The player's gems, recipes, potions and timers. An item keeps its identity for as long as it is owned, and reads 0
/// afterwards, so a screen may keep it. A callback runs after the merge, and may be empty.
class InventoryManager : public Singleton<InventoryManager> {
public:
    /// The arena chests that wait to be opened.
    struct PVPChestsConfig {
        List<Ptr<Product>> ActiveChests;  ///< One entry a chest.
        Ptr<InventoryToken> ChestToken;  ///< Times the chest that is being opened.
        bool TimerInProgress = false;
    };

    /// Empty until the first one has arrived.
    Ptr<::Inventory> Inventory() const { return _inventory; }
    int GetQuantity(std::string_view id) const;
    /// Of the first item whose id begins with `id`.
    int GetAnyQuantity(std::string_view id) const;
    /// Also renews the arena's badge. Empty without an inventory.
    Ptr<PVPChestsConfig> GetPVPChestsConfig() const;

    void GetInventory(Completion<Ptr<::Inventory>> callback);
    void SellItem(const std::string& itemId, int quantity, Completion<> callback);
    void CraftGem(const std::string& gemId, int quantity, Completion<> callback);
    /// The target is a hero's id, or empty for an energy potion.
    void UsePotion(const std::string& potionId, const std::string& targetId, Completion<> callback);

    /// Merges what the server sent into the cache.
    void UpdateInventory(const Ptr<::Inventory>& inventory);
    /// These add drops, counted by id.
    void UpdateInventoryRecipes(const OrderedMap<std::string, int>& updatedRecipes);
    void UpdateInventoryGems(const OrderedMap<std::string, int>& updatedGems);
    void UpdateInventoryPotions(const OrderedMap<std::string, int>& updatedPotions);
    /// Puts a badge on each gem that can be crafted.
    void UpdateGemNotifications() const;

private:
    Ptr<::Inventory> _inventory;
};
