#pragma once

#include <functional>

#include "base/list.h"
#include "progression/chests/treasure_config.h"

/// How rewards are revealed; also known as `TreasureOpeningController::TreasureOpeningConfig`.
struct TreasureOpeningConfig {
    /// In place of the index, for an ability that no hero had before the opening.
    static constexpr int NewAbility = -1;

    List<Ptr<TreasureConfig>> Treasures;
    std::function<void(const Ptr<TreasureConfig>& reward, int index)> OnReveal;
    std::function<void()> OnComplete;
    /// Every reward waits for an effect to broadcast "TreasureAnimation". Otherwise only the first one does.
    bool PlayFXForEachReward = false;
    bool ShowTreasureSummary = true;
    /// The first reward waits for no effect either.
    bool AutoPlayFirstReward = false;
    bool SortTreasures = true;
};
