#pragma once

#include "progression/chests/reward_chest_base.h"

/// The chest of the maps and of the arena's screens. It has no model: its effect shows one, which opens by itself.
class AutoOpenRewardChest : public RewardChestBase {
public:
    static void Describe(base::Type<AutoOpenRewardChest>& type);

    void Preload() override;
    void Open(OpenedCallback onOpened) override;
    void Intro(std::function<void()> /*onComplete*/) override {}
};
