/*
 * Swaps the power tags in an ability's description for green figures. The effect id is cut out of
 * each tag, then looked up twice if need be: first on the player's lead actor in a running battle,
 * then on the ability's template, scaled by the hero the player owns. Both lookups share one
 * search and differ only in how they find an ability by id.
 */
#include "battle/rules/card_figures.h"

#include "base/format.h"
#include "base/text.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/actor_attribute_mappings.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/power.h"
#include "battle/rules/utility/sides.h"
#include "client/data/tables/battle/property_data.h"
#include "progression/character_manager.h"

namespace GameplayUtility {

namespace {

constexpr int MaxPowerTags = 5;
constexpr std::string_view TagEnd = "\">";

/// Looks in the abilities that `ability` takes its power from, and then in its own effects.
template<class FindAbility>
Ptr<PropertyController> FindEffect(const AbilityController& ability, const std::string& effectID, FindAbility find)
{
    // The first listed ability that has the effect wins, so the ability's own effect counts only
    // when none of them has it.
    for (const std::string& id : ability.PowerOverrideAbilities) {
        const Ref<AbilityController> child = find(id);
        if (const auto effect = child ? child->GetAbilityProperty(effectID) : nullptr)
            return effect;
    }
    return ability.GetAbilityProperty(effectID);
}

// A result of 0 also means that there is no battle, lead or ability, which is why the caller then
// turns to the template.
int PowerInBattle(std::string_view abilityID, const std::string& effectID)
{
    const auto battle = IsBattleMode() ? BattleManager::Instance() : nullptr;
    const auto lead = battle ? battle->GetPlayerActor(true) : nullptr;
    const auto ability = lead ? lead->GetAbility(abilityID) : nullptr;
    if (!ability)
        return 0;
    const auto effect = FindEffect(*ability, effectID, [&lead](const std::string& id) { return lead->GetAbility(id); });
    return GetPropertyPreviewValue(ability, effect, true, true).OutputPower;
}

/// 100 when the player does not own the hero whose id starts the ability's.
int AttackFactorOfOwner(std::string_view abilityID, const Ptr<PropertyData>& data)
{
    // The factor is also 100 when `CanUsePowBoost` refuses the effect's data. An id such as
    // "anna_slash" looks up "anna"; one without an underscore is looked up whole.
    const auto heroes = CharacterManager::Instance();
    const auto hero
        = heroes && CanUsePowBoost(data) ? heroes->GetCharacterByID(abilityID.substr(0, abilityID.find('_'))) : nullptr;
    return hero ? GetActorAttackFactor(ActorAttributeMappings::GetAttributeByID(hero, data->Attribute)) : 100;
}

int PowerOfTemplate(std::string_view abilityID, const std::string& effectID)
{
    const auto ability = AbilityController::GetAbilityController(abilityID);
    const auto effect = ability ? FindEffect(*ability, effectID, &AbilityController::GetAbilityController) : nullptr;
    if (!effect)
        return 0;
    const int modifier = AttackFactorOfOwner(abilityID, effect->GetPropertyData());
    return Magnitude(CalculateAbilityPowerGrowth(effect, ability, {}, modifier, 0, OwnLevel));
}

/// None for a tag whose id has no end.
std::optional<std::string> EffectIDOf(std::string_view tag)
{
    const size_t idStart = POWER_VALUE_TAG.size() + 1;
    // The length test keeps the unsigned subtraction below from wrapping. An empty id still
    // passes.
    if (tag.size() < idStart + TagEnd.size() || !tag.ends_with(TagEnd))
        return std::nullopt;
    return std::string(tag.substr(idStart, tag.size() - idStart - TagEnd.size()));
}

}  // namespace

std::string ReplacePowerStringInDescription(std::string_view abilityID, const std::string& description)
{
    std::string text = description;
    size_t end = 0;
    // Malformed tags use up a turn of the limit too. Tags are searched in the untouched
    // `description`, so positions stay right while `text` changes length.
    for (int handled = 0; handled < MaxPowerTags; ++handled) {
        const size_t start = description.find(POWER_VALUE_TAG, end);
        end = description.find('>', start);
        // A missing tag makes `start` npos, and a search from npos finds nothing, so this one test
        // covers both ends.
        if (end == std::string::npos)
            break;

        const std::string tag = description.substr(start, end - start + 1);
        if (const auto effectID = EffectIDOf(tag)) {
            const int inBattle = PowerInBattle(abilityID, *effectID);
            const int power = inBattle != 0 ? inBattle : PowerOfTemplate(abilityID, *effectID);
            text = base::Replace(text, tag, Format("<color=green>{0}</color>", power));
        }
    }
    return text;
}

}  // namespace GameplayUtility
