#pragma once

#include <string>

#include "battle/rules/battle_numbers.h"
#include "battle/rules/battle_types.h"

// The one number that a card shows as its power. A composite ability takes it from its children: their sum in
// `GetAbilityPowerValue`, and the last one's in the default, base and book figures.

namespace GameplayUtility {

/// Starts a tag such as <pval="effect_id"> in a description.
inline constexpr std::string_view POWER_VALUE_TAG = "<pval=";

struct AbilityPowerPreviewInfo {
    int InitialPower = 0;
    int OutputPower = 0;
    bool Focused = false;
};

/// In battle, against `target` or else the selected one, with every modifier but affinity and element.
int GetAbilityPowerValue(
    const Ref<AbilityController>& ability, int overrideLevel = OwnLevel, const Ref<ActorController>& target = {});
/// What a card shows in battle while it has no target.
int GetAbilityDefaultBattlePowerValue(const Ref<AbilityController>& ability);
/// The power before anything that happened in the battle.
int GetAbilityBasePowerValue(
    const Ref<AbilityController>& ability, const Ref<ActorController>& target, int overrideLevel = OwnLevel);
/// Outside battles, in the hands of the player's hero of its class.
int GetAbilityDefaultPowerValue(const Ref<AbilityController>& ability, int overrideLevel = OwnLevel);
/// The bare growth of a template at a level.
int GetAbilityDebugPowerValue(const Ref<AbilityController>& ability, int level);

/// One effect against the selected target, summed over its ticks. The target's reductions always count.
AbilityPowerPreviewInfo GetPropertyPreviewValue(const Ref<AbilityController>& ability,
    const Ptr<PropertyController>& property, bool applyBonuses, bool applyReductions);
/// The whole ability against the selected target, with affinity and element.
AbilityPowerPreviewInfo GetAbilityPowerValuePreview(const Ref<AbilityController>& ability);
/// -1, 0 or 1: whether the attribute behind the ability's power is below, at or above where it started.
int GetStatsComparisonToInitial(const Ref<ActorController>& actor, const Ref<AbilityController>& ability);

/// Puts the power of the named effect in place of each of the first five power tags.
std::string ReplacePowerStringInDescription(std::string_view abilityID, const std::string& description);

}  // namespace GameplayUtility
