#pragma once

#include "base/ordered_map.h"
#include "client/data/model/store/inventory.h"
#include "client/response_error.h"
#include "engine/scene/singleton.h"

/// The player's gems, recipes and potions.
class InventoryManager : public Singleton<InventoryManager> {
public:
    Ptr<::Inventory> Inventory() const;
    void GetInventory(Completion<Ptr<::Inventory>> done);
    /// Merges what the server sent into the cache.
    void UpdateInventory(const Ptr<::Inventory>& inventory);

    int GetQuantity(std::string_view id) const;
    /// Of the first item whose id begins with `id`.
    int GetAnyQuantity(std::string_view id) const;

    void UpdateInventoryRecipes(const OrderedMap<std::string, int>& updatedRecipes);
    void UpdateInventoryGems(const OrderedMap<std::string, int>& updatedGems);
    void UpdateInventoryPotions(const OrderedMap<std::string, int>& updatedPotions);
};
