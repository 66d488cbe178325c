#pragma once

#include "fx/listeners/fx_message_listener.h"

/// Tells a reward chest when to fall, and when it stands open.
class FXRewardChestEventListener : public FXMessageListener {
public:
    static void Describe(base::Type<FXRewardChestEventListener>& type);

    List<FXEventMessageAttribute> Messages() const override
    {
        return {{"OpenChest", "TriggerChestOpened"}, {"SpawnChest", "TriggerChestFall"}};
    }

    void TriggerChestOpened() { Forward("OnChestOpened"); }
    void TriggerChestFall() { Forward("OnChestFall"); }
};
