#pragma once

#include "progression/chests/reward_chest_base.h"
#include "progression/chests/treasure_opening_config.h"
#include "ui/framework/windows/ui_layer.h"

/// Builds reward chests, and shows what was in them.
namespace RewardChestUtility {

std::string CampaignTreasureToChestName(const std::string& assetKey);
void CreateClickableChest(const std::string& chestAssetName, std::function<void(Ref<RewardChestBase>)> callback);
List<Ptr<TreasureConfig>> ConsumableToTreasure(const RewardChestBase::Rewards& consumables);
void ShowTreasureOpenScreen(const Ptr<TreasureOpeningConfig>& config, UILayer layer);

}  // namespace RewardChestUtility
