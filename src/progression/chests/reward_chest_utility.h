#pragma once

#include "progression/chests/reward_chest_base.h"
#include "progression/chests/treasure_opening_config.h"
#include "ui/framework/windows/ui_layer.h"

/// Builds reward chests, and shows what was in them.
namespace RewardChestUtility {

/// Gets no chest when one of its templates is missing.
using ChestCallback = std::function<void(Ref<RewardChestBase>)>;

/// The model for a treasure key such as "br".
std::string CampaignTreasureToChestName(const std::string& assetKey);
/// The opening effect of an auto-open chest, by its model or its treasure key.
std::string GetECForChestAsset(std::string_view assetName);

/// Both build the chest out of sight.
void CreateClickableChest(const std::string& chestAssetName, ChestCallback callback);
void CreateAutoOpenChest(ChestCallback callback);

List<Ptr<TreasureConfig>> ConsumableToTreasure(const RewardChestBase::Rewards& consumables);
void ShowTreasureOpenScreen(const Ptr<TreasureOpeningConfig>& config, UILayer layer);

}  // namespace RewardChestUtility
