/*
 * Exposes two methods by name. The broadcast "OpenChest" calls TriggerChestOpened, which forwards
 * "OnChestOpened".
 */
#include "fx/listeners/fx_reward_chest_event_listener.h"

#include "base/type.h"

void FXRewardChestEventListener::Describe(base::Type<FXRewardChestEventListener>& type)
{
    type.Base<Component>()
        .Method("TriggerChestOpened", &FXRewardChestEventListener::TriggerChestOpened)
        .Method("TriggerChestFall", &FXRewardChestEventListener::TriggerChestFall);
}
