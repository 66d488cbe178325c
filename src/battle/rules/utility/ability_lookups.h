#pragma once

#include <string>

#include "battle/rules/battle_types.h"
#include "core/asset_manager.h"

namespace engine {
class Sprite;
}

// Small facts about actors and abilities, and the icons of their effects.

namespace GameplayUtility {

/// The icon of a family that has none of its own.
inline constexpr char PlaceholderIcon[] = "placeholder";

/// The card that a hero starts with; empty for anyone else.
std::string GetDefaultAbility(std::string_view character);

/// None when the actor, its record or the row is missing.
Ptr<CharacterData> GetCharacterRow(const Ref<ActorController>& actor);
// `NONE` without a row.
GameplayCommon::ElementTypes GetAbilityElementType(const Ref<AbilityController>& ability);
GameplayCommon::ClassTypes GetAbilityClassType(const Ref<AbilityController>& ability);
GameplayCommon::AffinityTypes GetAbilityAffinityType(const Ref<AbilityController>& ability);

/// The icon name of the card's first effect whose family has one.
std::string GetFirstFamilyID(const Ptr<Ability>& a);
/// The template of an effect's or a hazard's icon, and its picture; none when it is missing.
Ref<SceneObject> LoadPropertyIcon(std::string_view name, AssetStorage storage);
Ptr<engine::Sprite> LoadPropertyIconPicture(std::string_view name, AssetStorage storage);
/// Makes the family's icon, or else the placeholder, the first child of `parent`.
Ref<SceneObject> CreatePropertyIcon(const std::string& family, const Ref<SceneObject>& parent);

}  // namespace GameplayUtility
