#pragma once

#include "base/describe.h"
#include "core/i_renderable.h"
#include "engine/scene/scene_object.h"

class AbilityController;

namespace ZANTHLogic {
class Trigger;
}

/// A follow-up that a trigger starts: another ability of the same actor, or the same one again.
struct AbilityComboInfo : IRenderable {
    static void Describe(base::Type<AbilityComboInfo>& type);

    /// Finds `AbilityToTrigger` for a combo of this ability, and says whether there is one.
    bool Init(const Ref<AbilityController>& ability);
    std::string DisplayName() const override;

    /// Aims at the actor behind the event that fired the trigger.
    bool TargetInitiator = false;
    // What a queued use costs. An interruption always pays in full.
    bool ConsumeTurn = true;
    bool ConsumeMana = false;
    bool ConsumeCooldown = false;
    /// How many uses may wait at once.
    int StackCount = 1;
    /// The use goes into the actor's queue; otherwise it interrupts the turn order when the current turn ends.
    bool ActivateOnNextTurn = true;
    bool CanActivateSameTurn = true;
    int TimesUsed = 0;
    bool ReactivateMyself = false;
    /// Unless it is the ability itself this is a template, whose name leads to the actor's own copy.
    Ref<AbilityController> AbilityToTrigger;
    List<Ptr<ZANTHLogic::Trigger>> ActivationTriggers;

private:
    Ref<SceneObject> _abilityControllerGO;
};
