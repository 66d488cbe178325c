#pragma once

#include "client/data/i_consumable.h"
#include "engine/scene/component.h"
#include "presentation/camera/super_cam_listener.h"

/// A chest that stands in a 3D scene and opens to give its rewards.
class RewardChestBase : public Component, public ISuperCamListener {
public:
    using Rewards = List<Ptr<IConsumable>>;

    struct RewardChestData {
        std::string ChestID;
        RewardChestBase::Rewards Rewards;
        Ref<SceneObject> Stage;  ///< What the chest and its effect attach to.
    };

    virtual void Init(const RewardChestData& data) = 0;
    virtual void Open(std::function<void(const Rewards&)> onOpened) = 0;
    void CleanUp() { Destroy(Object()); }
};
