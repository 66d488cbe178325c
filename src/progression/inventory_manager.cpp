#include "progression/inventory_manager.h"

#include "base/not_built.h"

int InventoryManager::GetQuantity(std::string_view id) const
{
    NOT_BUILT();
    return 0;
}

int InventoryManager::GetAnyQuantity(std::string_view id) const
{
    NOT_BUILT();
    return 0;
}

void InventoryManager::UpdateInventoryRecipes(const OrderedMap<std::string, int>& updatedRecipes)
{
    NOT_BUILT();
}

void InventoryManager::UpdateInventoryGems(const OrderedMap<std::string, int>& updatedGems)
{
    NOT_BUILT();
}

void InventoryManager::UpdateInventoryPotions(const OrderedMap<std::string, int>& updatedPotions)
{
    NOT_BUILT();
}

void InventoryManager::GetInventory(Completion<Ptr<::Inventory>> done)
{
    NOT_BUILT();
    done(nullptr, nullptr);
}

void InventoryManager::UpdateInventory(const Ptr<::Inventory>& inventory)
{
    NOT_BUILT();
}

Ptr<Inventory> InventoryManager::Inventory() const
{
    NOT_BUILT();
    return {};
}
