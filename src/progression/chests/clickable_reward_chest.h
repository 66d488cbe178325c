#pragma once

#include "progression/chests/reward_chest_base.h"

/// The chest that drops into the arena after a victory, and waits for a tap.
class ClickableRewardChest : public RewardChestBase {
public:
    static void Describe(base::Type<ClickableRewardChest>& type);

    /// The model stays hidden until the intro.
    void UpdateModel(const Ref<SceneObject>& model);

    void Init(const RewardChestData& data) override;
    void Preload() override;
    void Open(OpenedCallback onOpened) override;
    void Intro(std::function<void()> onComplete) override;

    Ref<SceneObject> ChestModel;

private:
    void ShowModel(bool show);
    void PutOnStage();
    Routine Drop(std::function<void()> onComplete);
};
