#pragma once

#include "base/ptr.h"
#include "client/data/i_consumable.h"

/// One reward to show; also known as `TreasureSummaryController::TreasureConfig`.
class TreasureConfig {
public:
    TreasureConfig() = default;
    explicit TreasureConfig(const Ptr<IConsumable>& treasure);

    const Ptr<IConsumable>& Treasure() const { return _treasure; }
    /// The recipe that recruits a hero becomes that hero.
    void SetTreasure(const Ptr<IConsumable>& treasure);

    /// What ability and companion cards show. All others show the consumable's own quantity.
    int Count = 0;

private:
    Ptr<IConsumable> _treasure;
};
