/*
 * Runs a chest opening as a chain of callbacks on a scene object made for that one showing. Show
 * asks for the chest, Open plays it, and Reveal hands the rewards to the treasure screen, whose
 * completion destroys the object and calls the caller back. Input and the camera are given back
 * once, at the first reward or at destruction, whichever comes first.
 */
#include "ui/screens/campaign/map/map_chest.h"

#include "base/keep.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "engine/render/camera.h"
#include "progression/chests/reward_chest_base.h"
#include "progression/chests/reward_chest_utility.h"
#include "progression/chests/treasure_opening_config.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/windows/windows_manager.h"

namespace CampaignMap {

namespace CM = ConstantsManager::CM;

REGISTER_TYPE(MapChest);

void MapChest::Show(std::string chestId, Rewards rewards, UILayer revealLayer, Delegate<> onComplete)
{
    ShowBusy();
    const Ref<MapChest> show = SceneObject::Create("MapChest")->AddComponent<MapChest>();
    show->_chestId = std::move(chestId);
    show->_rewards = std::move(rewards);
    show->_revealLayer = revealLayer;
    show->_onComplete = std::move(onComplete);
    RewardChestUtility::CreateAutoOpenChest([show](Ref<RewardChestBase> chest) {
        if (show)
            show->Open(chest);
    });
}

void MapChest::Open(const Ref<RewardChestBase>& chest)
{
    // Without a chest the rewards are still shown. _superCamDepth then stays empty, so no depth is
    // put back later.
    if (!chest)
        return Reveal();

    const Ref<engine::Camera> rig = engine::Camera::Main();
    // With the UI camera at depth 10 the rig goes to 11, and its old depth is kept for
    // OnRewardReveal.
    _superCamDepth = std::exchange(rig->Depth, WindowsManager::Instance()->GetUICamera()->Depth + 1);
    if (const Ref<SceneObject> canvas = SceneObject::Find("MapCanvas"))
        _inputBlocker = UIManager::Create(CM::INPUT_BLOCKER_TEMPLATE, canvas);

    _currentChest = chest;
    chest->Init({.ChestID = _chestId, .Rewards = _rewards, .Stage = SceneObject::Find("SuperCam")});
    chest->Open([self = Ref<MapChest>(this)](const Rewards&) {
        if (self)
            self->Reveal();
    });
}

void MapChest::Reveal()
{
    const auto config = New<TreasureOpeningConfig>();
    config->Treasures = RewardChestUtility::ConsumableToTreasure(_rewards);
    config->OnReveal = Keep(this, [this](const Ptr<TreasureConfig>&, int) { OnRewardReveal(); });
    config->OnComplete = Keep(this, [this] { OnRevealComplete(); });
    RewardChestUtility::ShowTreasureOpenScreen(config, _revealLayer);
}

void MapChest::OnRewardReveal()
{
    // The treasure screen and OnDestroyed both call this. The flag lets just the first call
    // through, so the ShowBusy in Show is matched by one HideBusy.
    if (!std::exchange(_holdsInput, false))
        return;
    Destroy(_inputBlocker);
    HideBusy();
    if (const Ref<engine::Camera> rig = engine::Camera::Main(); rig && _superCamDepth)
        rig->Depth = *_superCamDepth;
}

void MapChest::OnRevealComplete()
{
    if (_currentChest)
        _currentChest->CleanUp();
    Destroy(Object());
    _onComplete();
}

}  // namespace CampaignMap
