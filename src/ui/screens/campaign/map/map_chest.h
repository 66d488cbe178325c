#pragma once

#include "base/event.h"
#include "client/data/i_consumable.h"
#include "engine/scene/component.h"
#include "ui/framework/windows/ui_layer.h"

class RewardChestBase;

namespace CampaignMap {

/// Opens a chest in front of a map and its windows, and then reveals what was in it. Until the first reward shows,
/// the game is busy and the camera rig, which films the chest, is drawn last.
class MapChest : public Component {
public:
    using Rewards = List<Ptr<IConsumable>>;

    static void Show(std::string chestId, Rewards rewards, UILayer revealLayer, Delegate<> onComplete);

private:
    void OnDestroyed() override { OnRewardReveal(); }
    void Open(const Ref<RewardChestBase>& chest);
    void Reveal();
    void OnRewardReveal();
    void OnRevealComplete();

    std::string _chestId;
    Rewards _rewards;
    UILayer _revealLayer = UILayer::SCREEN;
    Delegate<> _onComplete;

    Ref<RewardChestBase> _currentChest;
    Ref<SceneObject> _inputBlocker;
    /// Only while the rig is raised.
    std::optional<float> _superCamDepth;
    bool _holdsInput = true;
};

}  // namespace CampaignMap
