#include "progression/chests/reward_chest_base.h"

#include "base/type.h"
#include "engine/animation/animator.h"
#include "fx/core/fx.h"
#include "fx/core/fx_manager.h"

void RewardChestBase::Describe(base::Type<RewardChestBase>& type)
{
    type.Base<Component>()
        .OptionalField("ChestAnimator", &RewardChestBase::ChestAnimator)
        .Field("AutoChestFX", &RewardChestBase::AutoChestFX)
        .Field("ManualOpenChestFX", &RewardChestBase::ManualOpenChestFX)
        .Method("OnChestFall", &RewardChestBase::OnChestFall)
        .Method("OnChestOpened", &RewardChestBase::OnChestOpened);
}

void RewardChestBase::Init(const RewardChestData& data)
{
    ChestData = data;
    if (ChestData.ChestID.empty())
        ChestData.ChestID = DefaultChest;
}

void RewardChestBase::OnChestOpened()
{
    // Every chest in the scene hears the broadcast, also one that was emptied earlier.
    if (const OpenedCallback onOpened = std::exchange(OnOpened, {}))
        onOpened(ChestData.Rewards);
}

void RewardChestBase::OpenWithEffect(const std::string& effectId, OpenedCallback onOpened)
{
    Opened = true;
    OnOpened = std::move(onOpened);

    const Ref<FXManager> effects = FXManager::Instance();
    const Ref<FX> effect = effects->LoadFX(effectId, ChestData.Stage, AssetStorage::TEMPORARY);
    if (!effect) {
        OnChestOpened();
        effects->BroadMessageToAllListeners("TreasureAnimation", {});
        return;
    }

    effect->RegisterListener(Object());
    effect->loop = false;
    effect->Play();
}
