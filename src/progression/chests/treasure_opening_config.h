#pragma once

#include <functional>

#include "base/list.h"
#include "base/ptr.h"

struct TreasureConfig;

/// How rewards are revealed; also known as `TreasureOpeningController::TreasureOpeningConfig`.
struct TreasureOpeningConfig {
    List<Ptr<TreasureConfig>> Treasures;
    std::function<void(const Ptr<TreasureConfig>& reward, int index)> OnReveal;
    std::function<void()> OnComplete;
    bool PlayFXForEachReward = false;
    bool ShowTreasureSummary = true;
    bool AutoPlayFirstReward = false;
    bool SortTreasures = true;
};
