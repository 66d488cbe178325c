#pragma once

#include "battle/actors/ability_use_config.h"

/// An ability that waits in an actor's queue.
struct AbilityQueueInfo {
    bool CanFireIn(int battleTurn) const { return CanActivateSameTurn || TurnCreated != battleTurn; }

    Ref<AbilityController> Ability;
    Ptr<AbilityUseConfig> Config;
    bool ConsumeTurn = false;  ///< It takes the place of the actor's action for the turn.
    bool CanActivateSameTurn = true;
    int TurnCreated = 0;  ///< The battle's turn count, not the actor's.
};

/// An ability that may answer a limited number of attacks.
struct CounterAbilityInfo {
    CounterAbilityInfo(int numberOfCounters, Ref<AbilityController> ability, Ptr<AbilityUseConfig> config)
        : NumberOfCounters(numberOfCounters)
        , CounterAbility(ability)
        , CounterAbilityConfig(std::move(config))
    {
    }

    int TimesUsed = 0;
    int NumberOfCounters;
    Ref<AbilityController> CounterAbility;
    Ptr<AbilityUseConfig> CounterAbilityConfig;
};
