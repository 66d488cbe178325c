#include "progression/chests/auto_open_reward_chest.h"

#include "base/type.h"
#include "fx/core/fx_manager.h"
#include "progression/chests/reward_chest_utility.h"

void AutoOpenRewardChest::Describe(base::Type<AutoOpenRewardChest>& type)
{
    type.Base<RewardChestBase>();
}

void AutoOpenRewardChest::Preload()
{
    FXManager::Instance()->PreloadFX(AutoChestFX, AssetStorage::TEMPORARY);
}

void AutoOpenRewardChest::Open(OpenedCallback onOpened)
{
    if (!Opened)
        OpenWithEffect(RewardChestUtility::GetECForChestAsset(ChestData.ChestID), std::move(onOpened));
}
