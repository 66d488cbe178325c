/*
 * Answers small questions about heroes, cards and effect icons by going through the data rows, and
 * gives a neutral or empty result where a step on the way is missing. The icon functions build on
 * each other: LoadPropertyIcon finds the template, and the other two read its picture or make an
 * instance of it.
 */
#include "battle/rules/utility/ability_lookups.h"

#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/battle/property_data.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/image.h"

namespace GameplayUtility {

using namespace GameplayCommon;

std::string GetDefaultAbility(std::string_view character)
{
    // Built on the first call and kept for all later ones.
    static const OrderedMap<std::string, std::string> firstCards = {
        {"lion", "lion_courageousclaw"},
        {"dizuzir", "dizuzir_backalleyblades"},
        {"tinman", "tinman_chop"},
        {"scarecrow", "scarecrow_spellblast"},
        {"jack", "jack_vinewhip"},
    };
    return firstCards.Get(character);
}

Ptr<CharacterData> GetCharacterRow(const Ref<ActorController>& actor)
{
    return actor && actor->CharacterBase() ? actor->CharacterBase()->GetCharacterData() : nullptr;
}

ElementTypes GetAbilityElementType(const Ref<AbilityController>& ability)
{
    const auto row = RowOf(ability);
    return row ? row->ElementType : ElementTypes::NONE;
}

ClassTypes GetAbilityClassType(const Ref<AbilityController>& ability)
{
    const auto row = RowOf(ability);
    return row ? row->Class : ClassTypes::NONE;
}

AffinityTypes GetAbilityAffinityType(const Ref<AbilityController>& ability)
{
    const auto row = RowOf(ability);
    return row ? row->AffinityType : AffinityTypes::NONE;
}

// Goes through the effects in their order and skips those without a family or with an empty icon
// list. Within the list that it settles on, blank names are passed over, so {"", "burn"} gives
// "burn".
std::string GetFirstFamilyID(const Ptr<Ability>& a)
{
    const auto controller = AbilityController::GetAbilityController(a->Id);
    if (!controller)
        return {};
    for (const auto& data : controller->GetAllPropertyData()) {
        if (const auto family = data->GetFamilyData(); family && !family->Icon.IsEmpty())
            return family->Icon.Find([](const std::string& name) { return !name.empty(); });
    }
    return {};
}

Ref<SceneObject> LoadPropertyIcon(std::string_view name, AssetStorage storage)
{
    const std::string id = ConstantsManager::CM::PROPERTY_ICONS_BUNDLE + std::string(name)
        + std::string(engine::Content::TemplateExtension);
    return AssetManager::Instance()->LoadAsset(id, storage);
}

Ptr<engine::Sprite> LoadPropertyIconPicture(std::string_view name, AssetStorage storage)
{
    // Reads the picture straight from the template, so nothing is added to a scene. A template
    // without an Image component gives none.
    const auto icon = LoadPropertyIcon(name, storage);
    const auto image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    return image ? image->GetSprite() : nullptr;
}

Ref<SceneObject> CreatePropertyIcon(const std::string& family, const Ref<SceneObject>& parent)
{
    // Falls back in two steps: the family's own icon, then the placeholder, then an empty result.
    // A caller has to be ready for the last one.
    auto original = LoadPropertyIcon(family, AssetStorage::TEMPORARY);
    if (!original)
        original = LoadPropertyIcon(PlaceholderIcon, AssetStorage::TEMPORARY);
    if (!original)
        return {};
    // The caller gets the new instance, so changes made to it do not touch the loaded template.
    const auto icon = Instantiate(original, parent);
    icon->SetAsFirstSibling();
    return icon;
}

}  // namespace GameplayUtility
