/*
 * Caches the player's inventory and keeps the arena and gem crafting badges in step with it. A
 * full inventory goes through UpdateInventory, which sets absolute quantities, while drops go
 * through AddDrops, which adds to what is owned. Drops that come before the first inventory are
 * ignored, as there is no cache to add them to. Changes of gems end in UpdateGemNotifications; the
 * arena's badge is renewed only by GetPVPChestsConfig.
 */
#include "progression/inventory_manager.h"

#include "base/keep.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/store/gem_data.h"
#include "client/services/service.h"
#include "client/services/user_inventory_service.h"
#include "progression/products_manager.h"
#include "ui/framework/badges/notifications_manager.h"

namespace {

using QEL::Client::Service::After;
using QEL::Client::Service::Complete;
using QEL::Client::Service::UsePotionResponse;
using Items = List<Ptr<InventoryItem>>;

auto Service()
{
    return ClientManager::Instance()->UserInventoryService();
}

Ptr<InventoryItem> FindItem(const Items& items, std::string_view id)
{
    return items.Find([id](const auto& item) { return item->ID == id; });
}

// Searches gems, then potions, then recipes, and stops at the first match, so nothing is added up
// across the lists. No inventory and no match both give 0.
template<class Test>
int FirstQuantity(const Ptr<Inventory>& inventory, Test matches)
{
    if (!inventory)
        return 0;
    for (const Items* items : {&inventory->Gems, &inventory->Potions, &inventory->Recipes}) {
        if (const auto item = items->Find(matches))
            return item->Quantity;
    }
    return 0;
}

// Makes the cache equal to a full list from the server, but changes known items in place. With a:2
// and b:1 cached, an answer of a:5 and c:1 sets a to 5, adds c and drops b.
void UpdateInventoryItems(const Items& updatedItems, Items& oldItems)
{
    for (const auto& updated : updatedItems) {
        if (const auto old = FindItem(oldItems, updated->ID))
            old->Quantity = updated->Quantity;
        else
            oldItems.Add(updated);
    }
    // Absence from the answer means that the item is used up. It is zeroed as well as removed, or
    // a screen that still holds it would go on showing the old count.
    for (const auto& gone : oldItems.FindAll([&](const auto& old) { return !FindItem(updatedItems, old->ID); })) {
        gone->Quantity = 0;
        oldItems.Remove(gone);
    }
}

// Counts here are gains and not totals: 3 owned and a drop of 2 make 5. An id not yet owned gets a
// new item that starts at the count.
void AddDrops(const OrderedMap<std::string, int>& drops, Items& items)
{
    for (const auto& [id, count] : drops) {
        if (const auto item = FindItem(items, id))
            item->Quantity += count;
        else
            items.Add(New<InventoryItem>(InventoryItem{id, count}));
    }
}

void ShowArenaBadge(bool hasChest)
{
    if (hasChest)
        NotificationsManager::Instance()->StoreNewNotification(NotificationType::ARENA, "hasChest");
    else
        NotificationsManager::Instance()->RemoveAllNotifications(NotificationType::ARENA);
}

}  // namespace

int InventoryManager::GetQuantity(std::string_view id) const
{
    return FirstQuantity(_inventory, [id](const auto& item) { return item->ID == id; });
}

// Takes one item and sums nothing: for the prefix key, key_1 with 2 found before key_2 with 5
// gives 2.
int InventoryManager::GetAnyQuantity(std::string_view id) const
{
    return FirstQuantity(_inventory, [id](const auto& item) { return item->ID.starts_with(id); });
}

Ptr<InventoryManager::PVPChestsConfig> InventoryManager::GetPVPChestsConfig() const
{
    if (!_inventory)
        return {};
    const auto constants = Tables()->Constants;
    const auto config = New<PVPChestsConfig>();
    const auto token = config->ChestToken = _inventory->GetToken(constants->GetPVPChestTokenId());

    bool isChestReady = false;
    for (const auto& chest :
        ProductsManager::Instance()->FilterByCategory(ProductsManager::ProductCategory::PVP_CHEST)) {
        const int owned = GetQuantity(chest->RecipeName);
        if (owned <= 0)
            continue;
        config->ActiveChests.AddRange(List<Ptr<Product>>(owned, chest));
        // Ownership goes by recipe name, but the token refers to a product id. A token whose chest
        // is not owned leaves both flags false. At the very moment of ExpiresAt the timer counts
        // as over and the chest as ready.
        if (token && token->ReferenceId == chest->ID) {
            config->TimerInProgress = CurrentPlayer::ServerTime() < token->ExpiresAt;
            isChestReady = !config->TimerInProgress;
        }
    }
    // A finished timer or enough stars will do for the badge; it is taken away when neither holds.
    const int stars = GetQuantity(constants->GetPVPStarChestRecipe());
    ShowArenaBadge(isChestReady || stars >= constants->GetIntConstant("pvp_star_chest_required_count"));
    return config;
}

void InventoryManager::GetInventory(Completion<Ptr<::Inventory>> callback)
{
    Service()->GetInventory(Keep(this, [=, this](Ptr<ResponseError> error, Ptr<::Inventory> inventory) {
        UpdateInventory(inventory);
        // Hands out the merged cache and not the answer, whose items may not be the ones that
        // screens hold.
        Complete(callback, error, error ? nullptr : _inventory);
    }));
}

void InventoryManager::SellItem(const std::string& itemId, int quantity, Completion<> callback)
{
    Service()->SellItem(itemId, quantity, After<::Inventory>(Keep(this, &InventoryManager::UpdateInventory), callback));
}

void InventoryManager::CraftGem(const std::string& gemId, int quantity, Completion<> callback)
{
    Service()->CraftGem(gemId, quantity, After<::Inventory>(Keep(this, &InventoryManager::UpdateInventory), callback));
}

void InventoryManager::UsePotion(const std::string& potionId, const std::string& targetId, Completion<> callback)
{
    // This answer carries the inventory in a field, so it is unwrapped before the usual merge.
    const auto merge = Keep(this, [this](const Ptr<UsePotionResponse>& answer) { UpdateInventory(answer->Inventory); });
    Service()->UsePotion(potionId, targetId, After<UsePotionResponse>(merge, callback));
}

void InventoryManager::UpdateInventory(const Ptr<::Inventory>& inventory)
{
    if (!inventory)
        return;
    if (_inventory) {
        UpdateInventoryItems(inventory->Gems, _inventory->Gems);
        UpdateInventoryItems(inventory->Recipes, _inventory->Recipes);
        UpdateInventoryItems(inventory->Potions, _inventory->Potions);
        // Tokens are replaced as a whole, unlike items, so read a token again after a merge.
        _inventory->Tokens = inventory->Tokens;
    } else {
        _inventory = inventory;
    }
    UpdateGemNotifications();
}

void InventoryManager::UpdateInventoryRecipes(const OrderedMap<std::string, int>& updatedRecipes)
{
    if (_inventory)
        AddDrops(updatedRecipes, _inventory->Recipes);
}

void InventoryManager::UpdateInventoryGems(const OrderedMap<std::string, int>& updatedGems)
{
    if (!_inventory)
        return;
    AddDrops(updatedGems, _inventory->Gems);
    UpdateGemNotifications();
}

void InventoryManager::UpdateInventoryPotions(const OrderedMap<std::string, int>& updatedPotions)
{
    if (_inventory)
        AddDrops(updatedPotions, _inventory->Potions);
}

void InventoryManager::UpdateGemNotifications() const
{
    // An answer may bring an inventory before the login has got to the game data.
    if (!Tables())
        return;
    const auto badges = NotificationsManager::Instance();
    const auto isOwned = [this](const auto& cost) { return GetQuantity(cost.Key) >= cost.GetValue(); };
    for (const auto& gem : Tables()->Gems->Items) {
        // A gem above the player's level is passed over, and its badge is neither set nor removed.
        if (gem->RequiredLevel > CurrentPlayer::Level())
            continue;
        if (gem->RequiredItems.All(isOwned))
            badges->StoreNewNotification(NotificationType::GEM_CRAFTING, gem->ID, gem);
        else
            badges->RemoveNotification(NotificationType::GEM_CRAFTING, gem->ID);
    }
}
