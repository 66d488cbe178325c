#pragma once

#include "base/ptr.h"
#include "client/data/tables/battle/hazard_data.h"

/// One hazard of a battle, with the turns that it has lasted.
struct HazardController {
    void Count() { ++Counter; }
    bool Enabled() const { return HazardData->TriggerCount <= 0 || Counter <= HazardData->TriggerCount; }
    /// -1 for a hazard that never ends.
    int GetRemaining() const { return HazardData->TriggerCount <= 0 ? -1 : HazardData->TriggerCount - Counter + 1; }

    Ptr<QEL::Client::Gamedata::HazardData> HazardData;
    int Counter = 0;  ///< The turns started by the actors that it is for.
};
