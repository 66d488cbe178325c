#pragma once

#include "base/delegate.h"

class AbilityController;
class ActorController;

/// How one use of an ability runs; also known as `AbilityController::Config`.
struct AbilityUseConfig {
    /// Hears the ability and whether it succeeded.
    using Completion = Delegate<const Ref<AbilityController>&, bool>;

    explicit AbilityUseConfig(Ref<ActorController> source, Completion onComplete = {})
        : Source(source)
        , OnComplete(std::move(onComplete))
    {
    }

    Ref<ActorController> Source;  ///< Uses the ability and pays for it.
    Ref<ActorController> TargetOverride;  ///< Replaces the ability's own choice of targets.
    Completion OnComplete;
    bool ConsumeMana = true;
    bool ConsumeCooldown = true;
    bool ConsumeTurn = true;
};
