/*
 * Finds ability templates in the asset bundle by id and makes the copies that actors use. An id
 * leads to a folder, then to an asset path, and LoadAbilityTemplate loads the object there.
 * LoadAbility places a copy of it under the actor and initialises its controller, while
 * GetAbilityController hands out the template's own. An id that yields no folder gives an empty
 * path and then null or an empty list.
 */
#include "base/text.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "core/asset_manager.h"
#include "engine/assets/instantiate.h"

namespace {

// Serves both as the name of the bundle and as the first part of every path built here.
constexpr char Bundle[] = "abilities_bundle";

/// "abilities_bundle/lion/" for "lion_sweep".
std::string FolderOf(std::string_view id)
{
    // Only the first underscore counts, so "lion_heavy_sweep" also belongs to "lion". An id
    // without one gives an empty folder.
    const size_t end = id.find('_');
    return end == id.npos ? "" : fmt::format("{}/{}/", Bundle, id.substr(0, end));
}

}  // namespace

// The folder is followed by the whole id: "lion_sweep" gives "abilities_bundle/lion/lion_sweep"
// plus the template extension.
std::string AbilityController::TemplateId(std::string_view id)
{
    const std::string folder = FolderOf(id);
    return folder.empty() ? "" : fmt::format("{}{}{}", folder, id, engine::Content::TemplateExtension);
}

Ref<SceneObject> AbilityController::LoadAbilityTemplate(std::string_view id)
{
    const std::string assetId = TemplateId(id);
    const Ref<AssetManager> assets = AssetManager::Instance();
    return assetId.empty() || !assets ? nullptr : assets->LoadAsset(assetId, AssetStorage::TEMPORARY);
}

// Makes no copy and doesn't call Init, so the result suits reading settings rather than use in
// battle.
Ref<AbilityController> AbilityController::GetAbilityController(std::string_view id)
{
    const Ref<SceneObject> original = LoadAbilityTemplate(id);
    return original ? original->GetComponent<AbilityController>() : nullptr;
}

// Ability and parent must both be set; LoadAbilities filters out null abilities before calling.
Ref<AbilityController> AbilityController::LoadAbility(const Ref<ActorController>& parent, const Ptr<Ability>& ability)
{
    const Ptr<AbilityData> row = ability->GetAbilityData();
    const Ref<SceneObject> original = row ? LoadAbilityTemplate(row->ID) : nullptr;
    if (!original)
        return {};

    const Ref<SceneObject> copy = Instantiate(original, parent->Object()->Position(), Quat(), parent->Object());
    copy->SetName(row->ID);
    const Ref<AbilityController> controller = copy->GetComponent<AbilityController>();
    if (controller)
        controller->Init(ability, parent);
    return controller;
}

// Abilities that are null or fail to load are skipped, so the result can be shorter than the input
// and indexes need not match.
List<Ref<AbilityController>> AbilityController::LoadAbilities(
    const List<Ptr<Ability>>& abilities, const Ref<ActorController>& parent)
{
    List<Ref<AbilityController>> controllers;
    for (const Ptr<Ability>& ability : abilities) {
        if (const Ref<AbilityController> controller = ability ? LoadAbility(parent, ability) : nullptr)
            controllers.Add(controller);
    }
    return controllers;
}

List<Ref<SceneObject>> AbilityController::LoadAllAbilitiesTemplates()
{
    AssetManager::Instance()->LoadAllAssetsFromBundle(Bundle, AssetStorage::PERMANENT);
    List<Ref<SceneObject>> templates;
    // The manager's assets may include other things, so only objects with an ability controller
    // are kept, each of them once.
    for (const auto& [id, asset] : AssetManager::Instance()->GetAssets()) {
        const Ref<SceneObject> object = asset.obj.As<SceneObject>();
        if (object && object->GetComponent<AbilityController>())
            templates.AddUnique(object);
    }
    return templates;
}

// Takes any ability id of the family: "lion_sweep" lists the templates in the lion folder.
List<std::string> AbilityController::GetAvailableAbilities(std::string_view id)
{
    const std::string folder = FolderOf(id);
    if (folder.empty())
        return {};
    return AssetManager::Instance()->GetAssetNamesFromBundle(Bundle, folder).FindAll([](const std::string& name) {
        return base::Contains(name, engine::Content::TemplateExtension);
    });
}
