/*
 * Turns a character and an evolution level into a model name, and loads that model with the plain
 * one as a fallback. Both loaders build their asset name through GetEvoModel, so they agree on the
 * naming. The character and its data row must exist, as neither is tested.
 */
#include "battle/rules/utility/character_models.h"

#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/character_data.h"
#include "client/data/tables/battle/evolution_data.h"
#include "core/asset_manager.h"

namespace GameplayUtility {

namespace {

std::string ModelAsset(const Ptr<Character>& character, int forcedLevel)
{
    return "characters_bundle/" + GetEvoModel(character, forcedLevel) + std::string(engine::Content::TemplateExtension);
}

}  // namespace

std::string GetEvoModel(const Ptr<Character>& character, int forcedLevel)
{
    const auto evolution = character->GetEvolutionData();
    // A negative level is replaced by the record's own. Without evolution data it stays negative
    // and ends up as the plain model below.
    const int level = forcedLevel < 0 && evolution ? evolution->Level.GetValue() : forcedLevel;
    const std::string model = character->GetCharacterData()->ModelID;
    // The suffix is one higher than the level: for a ModelID of "lion", level 0 gives "lion", and
    // level 1 gives "lion_evo2".
    return level > 0 ? model + "_evo" + std::to_string(level + 1) : model;
}

Ref<SceneObject> LoadCharacterModel(const Ptr<Character>& character, int forcedLevel)
{
    const auto assets = AssetManager::Instance();
    const auto evolved = assets->LoadAsset(ModelAsset(character, forcedLevel), AssetStorage::TEMPORARY);
    return evolved ? evolved : assets->LoadAsset(ModelAsset(character, 0), AssetStorage::TEMPORARY);
}

void LoadCharacterModelAsync(
    const Ptr<Character>& character, int forcedLevel, std::function<void(Ref<SceneObject>)> callback)
{
    // The plain name is worked out now, so the callback does not need to hold the character until
    // the load finishes.
    const auto onEvolved = [plain = ModelAsset(character, 0), callback = std::move(callback)](Ref<SceneObject> model) {
        if (!model)
            AssetManager::Instance()->LoadAsset(plain, callback, AssetStorage::PERMANENT);
        else if (callback)
            callback(model);
    };
    AssetManager::Instance()->LoadAsset(ModelAsset(character, forcedLevel), onEvolved, AssetStorage::TEMPORARY);
}

}  // namespace GameplayUtility
