/*
 * Sets up the managers that reward screens read, with two heroes at hand, and passes drops through
 * the client's caches before they become the treasures of a reveal.
 */
#include "tests/support/reward_test.h"

#include "client/data/consumables.h"
#include "core/asset_manager.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"

RewardTest::RewardTest()
{
    Host->GetOrAddComponent<ProductsManager>();
    Host->GetOrAddComponent<InventoryManager>()->UpdateInventory(New<Inventory>());
    Host->GetOrAddComponent<CharacterManager>()->Characters()
        = {Character::CreateById("dizuzir", 1), Character::CreateById("tinman", 1)};
    AssetManager::Instance()->LoadBundle("dialog_bundle");
    RunFrames(2);
}

Ptr<IConsumable> RewardTest::Drop(Types type, std::string key, int quantity)
{
    return New<ProductDrop>(type, std::move(key), quantity);
}

Ptr<TreasureOpeningConfig> RewardTest::Receive(const RewardChestBase::Rewards& drops)
{
    // Once the drops are in, the caches no longer show what the player had before, so both
    // snapshots come first.
    Heroes()->StoreCurrentCharacters();
    Heroes()->StoreOldTeamConfig();
    Consumables::UpdateClientWithDrops(drops, "test");

    const auto config = New<TreasureOpeningConfig>();
    config->Treasures = RewardChestUtility::ConsumableToTreasure(drops);
    return config;
}
