#pragma once

#include <functional>
#include <string>

#include "battle/rules/battle_types.h"
#include "engine/scene/scene_object.h"

// A character's model at an evolution. A negative `forcedLevel` means the record's own.

namespace GameplayUtility {

std::string GetEvoModel(const Ptr<Character>& character, int forcedLevel = -1);
/// The template of that evolution's model, or else of the plain one.
Ref<SceneObject> LoadCharacterModel(const Ptr<Character>& character, int forcedLevel = -1);
void LoadCharacterModelAsync(
    const Ptr<Character>& character, int forcedLevel, std::function<void(Ref<SceneObject>)> callback);

}  // namespace GameplayUtility
