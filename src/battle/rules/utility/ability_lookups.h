#pragma once

#include <string>

#include "battle/rules/battle_types.h"
#include "engine/scene/scene_object.h"

// Small facts about abilities, and the icons of their effects.

namespace GameplayUtility {

/// The card that a hero starts with; empty for anyone else.
std::string GetDefaultAbility(std::string_view character);

/// The row of the ability's card; none when the ability, its card or the row is missing.
Ptr<AbilityData> GetAbilityRow(const Ref<AbilityController>& ability);
// `NONE` without a row.
GameplayCommon::ElementTypes GetAbilityElementType(const Ref<AbilityController>& ability);
GameplayCommon::ClassTypes GetAbilityClassType(const Ref<AbilityController>& ability);
GameplayCommon::AffinityTypes GetAbilityAffinityType(const Ref<AbilityController>& ability);

/// The icon name of the card's first effect whose family has one.
std::string GetFirstFamilyID(const Ptr<Ability>& a);
/// Makes the family's icon, or else the placeholder, the first child of `parent`.
Ref<SceneObject> CreatePropertyIcon(const std::string& family, const Ref<SceneObject>& parent);

}  // namespace GameplayUtility
