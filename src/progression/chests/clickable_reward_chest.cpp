#include "progression/chests/clickable_reward_chest.h"

#include "base/type.h"
#include "core/animator_extension.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "fx/core/fx_manager.h"
#include "presentation/audio/audio_manager.h"

void ClickableRewardChest::Describe(base::Type<ClickableRewardChest>& type)
{
    type.Base<RewardChestBase>().OptionalField("ChestModel", &ClickableRewardChest::ChestModel);
}

void ClickableRewardChest::UpdateModel(const Ref<SceneObject>& model)
{
    if (!model)
        return;

    ChestModel = model;
    model->SetParent(Object());
    model->SetPosition(Vec3(0));
    model->SetLocalScale(Vec3(1));
    ChestAnimator = model->GetComponent<engine::Animator>();
    ShowModel(false);
}

void ClickableRewardChest::ShowModel(bool show)
{
    for (const auto& renderer : ChestModel->GetComponentsInChildren<engine::MeshRenderer>())
        renderer->SetEnabled(show);
}

void ClickableRewardChest::Init(const RewardChestData& data)
{
    RewardChestBase::Init(data);
    if (!data.Stage)
        return;

    Object()->SetParent(data.Stage);
    Object()->SetLocalEulerAngles(Vec3(0));
    Object()->SetLocalPosition(Vec3(0));  // The camera is aimed at it already.
    Preload();
}

void ClickableRewardChest::Preload()
{
    FXManager::Instance()->PreloadFX(ManualOpenChestFX, AssetStorage::TEMPORARY);
}

void ClickableRewardChest::Intro(std::function<void()> onComplete)
{
    if (Opened)
        return;

    PutOnStage();
    AudioManager::PlaySound("battle_chestdrop");
    StartRoutine(Drop(std::move(onComplete)));
}

void ClickableRewardChest::PutOnStage()
{
    ShowModel(true);
    for (const Ref<SceneObject>& object : {Object(), ChestModel}) {
        object->SetActive(true);
        object->SetLocalPosition(Vec3(0));
    }
}

Routine ClickableRewardChest::Drop(std::function<void()> onComplete)
{
    co_await AnimatorExtension::TriggerWithCallback(ChestAnimator, "chest_intro");
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::CLICKABLE_CHEST_READY);
    if (onComplete)
        onComplete();
}

void ClickableRewardChest::Open(OpenedCallback onOpened)
{
    if (Opened)
        return;

    PutOnStage();
    ChestAnimator->SetTrigger("chest_open");
    OpenWithEffect(ManualOpenChestFX, std::move(onOpened));
}
