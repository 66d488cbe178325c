#pragma once

#include "client/data/i_consumable.h"
#include "engine/scene/component.h"
#include "presentation/camera/super_cam_listener.h"

namespace engine {
class Animator;
}

/// A chest that stands in a 3D scene and opens to give its rewards. Its opening effect broadcasts "OpenChest" when
/// the lid is up, and a little later "TreasureAnimation", which brings up the first card of the reveal.
class RewardChestBase : public Component, public ISuperCamListener {
public:
    using Rewards = List<Ptr<IConsumable>>;
    using OpenedCallback = std::function<void(const Rewards&)>;

    struct RewardChestData {
        std::string ChestID;
        RewardChestBase::Rewards Rewards;
        Ref<SceneObject> Stage;  ///< What the chest and its effect attach to.
    };

    static constexpr auto DefaultChest = "chest_bronze";

    static void Describe(base::Type<RewardChestBase>& type);

    virtual void Init(const RewardChestData& data);
    virtual void Preload() = 0;
    /// Only the first call counts.
    virtual void Open(OpenedCallback onOpened) = 0;
    virtual void Intro(std::function<void()> onComplete) = 0;
    void CleanUp() { Destroy(Object()); }

    void OnChestFall() { Intro({}); }
    void OnChestOpened();

    Ref<engine::Animator> ChestAnimator;
    std::string AutoChestFX = "ec_chest_reveal_map_default";
    std::string ManualOpenChestFX = "ec_chest_reveal_game_default";
    bool Opened = false;
    OpenedCallback OnOpened;
    RewardChestData ChestData;

protected:
    void OpenWithEffect(const std::string& effectId, OpenedCallback onOpened);
};
