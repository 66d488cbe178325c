#pragma once

#include "battle/rules/battle_types.h"

// What becomes of one effect on one target. `OutputData` asks in this order, and so fixes the order of the seeded
// draws.

namespace GameplayUtility {

/// Whether the effect lands; marks the output as dodged, resisted or nulled. Dodged damage still lands.
/// Makes the hit draw, unless the outcome is certain before it.
bool CheckPropertyProc(const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo);
/// The points that the target's evasion takes off a hit chance.
int GetActorEvasionFactor(const Ref<ActorController>& target);

/// The output's base value, for a hit worth `hitValue` percent of a whole one.
int CalculateInitialMod(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const Ptr<OutputData>& outputInfo, int hitValue);

/// Makes the critical draw, unless the hit was dodged or `debugForce` is set.
bool CheckCriticalHit(const Ref<ActorController>& source, const Ref<ActorController>& target,
    const Ptr<OutputData>& outputInfo, bool debugForce);
/// The points that the attacker's luck adds to a critical chance.
int GetActorCriticalFactor(const Ref<ActorController>& source);
int CalculateCriticalHitBonus(const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo);

bool AffinityBeats(GameplayCommon::AffinityTypes attacker, GameplayCommon::AffinityTypes defender);
int CalculateAffinityBonus(
    const Ref<ActorController>& source, const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo);
/// Also sets the output's `ElementOutputType`, and fails the hit when the target ignores the element.
int ProcessElementalBonus(
    const Ref<ActorController>& source, const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo);

/// Removes the target's effects that the cleanse names in its `TID`.
void CleansePropertiesByTypes(const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo);
/// Returns the change made, which is also the output's `TotalApplied`.
int ApplyPropertyToAttribute(const Ref<ActorController>& target, const Ptr<OutputData>& outputInfo);
/// Whether the effect changes the turn order.
bool CheckFamilyForTurnShuffle(const Ptr<PropertyData>& data);

}  // namespace GameplayUtility
