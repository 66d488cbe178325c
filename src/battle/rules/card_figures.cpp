/*
 * Works out the power figures that cards show, in and out of battle. A single ability finds its
 * first displayable effect and has that effect's power calculated; a composite hands the question
 * to its children, which may be composites in turn. In battle the figure depends on a target,
 * taken from `BattleManager` when none is given, and a 0 from the targeted or the base figure
 * falls back to `GetAbilityDefaultBattlePowerValue`, which needs no target. The two previews add
 * affinity and element on top, and answer with zeros when the target has no character row.
 */
#include "battle/rules/card_figures.h"

#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/actor_attribute_mappings.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/hit_resolution.h"
#include "battle/rules/power.h"
#include "battle/rules/utility/ability_lookups.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/battle/character_data.h"
#include "client/data/tables/battle/property_data.h"
#include "progression/character_manager.h"

namespace GameplayUtility {

using namespace GameplayCommon;
namespace Attributes = ActorAttributeMappings;

namespace {

using Abilities = List<Ref<AbilityController>>;

bool IsComposite(const AbilityController& ability, const AbilityData& row)
{
    return !ability.PowerOverrideAbilities.IsEmpty() && !row.ChildAbilityWeights.IsEmpty();
}

/// The children that a composite takes its power from, as far as `find` has them.
template<class Find>
Abilities Children(const AbilityController& ability, const AbilityData& row, Find find)
{
    // The order is that of the row's weights, not of `PowerOverrideAbilities`: weights a, b, c
    // with overrides c and a give a, c. The callers that take the last or the first child depend
    // on it. An id that `find` cannot resolve is left out.
    Abilities children;
    for (const auto& entry : row.ChildAbilityWeights) {
        if (!ability.PowerOverrideAbilities.Contains(entry.Key))
            continue;
        if (const Ref<AbilityController> child = find(entry.Key))
            children.Add(child);
    }
    return children;
}

Abilities ChildTemplates(const AbilityController& ability, const AbilityData& row)
{
    return Children(ability, row, &AbilityController::GetAbilityController);
}

Abilities ChildrenOfActor(const AbilityController& ability, const AbilityData& row)
{
    const auto actor = ability.Actor;
    // Without an actor no child is found, so the sum in `PowerAgainst` is 0 and the default figure
    // takes over.
    return Children(ability, row, [&actor](const std::string& id) { return actor ? actor->GetAbility(id) : nullptr; });
}

/// The player owns no card of a child, so its template gets one at the parent's level.
void LendCard(AbilityController& childTemplate, int level)
{
    const auto card = New<Ability>();
    card->Id = childTemplate.Object()->Name();
    card->Level = level;
    childTemplate.SetAbilityBase(card);
}

Ptr<PropertyController> DisplayedEffect(const List<Ptr<PropertyController>>& effects)
{
    // The first match wins. `ForceDisplayPower` lets an effect through that `CanDisplayPower`
    // would turn down, and an effect without data is passed over, so callers may use the data of
    // the result untested.
    return effects.Find([](const Ptr<PropertyController>& effect) {
        const auto data = effect ? effect->GetPropertyData() : nullptr;
        return data && (effect->ForceDisplayPower || CanDisplayPower(data));
    });
}

int EffectPower(PropertyValueType type, const Ref<AbilityController>& ability, const Ptr<PropertyController>& effect,
    const Ref<ActorController>& target, int level)
{
    return effect
        ? GetPropertyPowerValue(type, ability->Actor, target, ability, effect, effect->GetPropertyData(), level)
        : 0;
}

/// Which effects apply can depend on the target.
int PreviewPower(const Ref<AbilityController>& ability, const Ref<ActorController>& target, int level)
{
    const auto effect = DisplayedEffect(ability->GetManualProperties(target, {}));
    return EffectPower(PropertyValueType::PREVIEW, ability, effect, target, level);
}

/// None outside a battle.
Ref<ActorController> PreviewTarget(const AbilityController& ability)
{
    const auto battle = BattleManager::Instance();
    if (!battle || !battle->Factory())
        return {};
    // The player's own ability aims at the last target or, failing that, at the opponent in
    // position 0; an ability of another actor takes the current selection.
    if (ability.Actor != battle->GetPlayerActor(true))
        return battle->GetCurrentlyTargetedActor();
    const auto last = battle->GetLastTargetOfPC();
    return last ? last : battle->Factory()->GetActorByOwnerAndPosition(Owners::Opponent, 0);
}

int PowerAgainst(
    const Ref<AbilityController>& ability, const AbilityData& row, const Ref<ActorController>& target, int level)
{
    if (!IsComposite(*ability, row))
        return PreviewPower(ability, target, level);
    // Each child goes through the whole lookup, so one whose preview is 0 adds its default battle
    // power instead.
    int sum = 0;
    for (const auto& child : ChildrenOfActor(*ability, row))
        sum += GetAbilityPowerValue(child);
    return sum;
}

int BasePowerOfLastChild(const AbilityController& ability, const AbilityData& row, const Ref<ActorController>& target)
{
    const Abilities children = ChildTemplates(ability, row);
    return children.IsEmpty() ? 0 : GetAbilityBasePowerValue(children.back(), target, ability.AbilityBase()->Level);
}

/// A preview has defaults of its own for the bonuses, and tries the element lists in another order than a hit does.
int WithMatchUp(int power, const AbilityData& card, const CharacterData& defender)
{
    // Both bonuses are taken from the bare power and so do not compound. A power of 200 with both
    // at 25 becomes 250 for affinity, then 300 against a weakness, 200 against a strength, -250
    // when drained and 0 when nullified. Strengths are tried first, so an element that is listed
    // as a strength and a weakness counts as a strength.
    int total = power;
    if (AffinityBeats(card.AffinityType, defender.AffinityType))
        total += IntPercentMod(power, ParseConstant("bat_bonus_aff", 25));

    const int elementBonus = IntPercentMod(power, ParseConstant("bat_bonus_elem", 25));
    if (defender.ElementStrengths.Contains(card.ElementType))
        return total - elementBonus;
    if (defender.ElementWeaknesses.Contains(card.ElementType))
        return total + elementBonus;
    if (defender.ElementDrain.Contains(card.ElementType))
        return -total;
    return defender.ElementNull.Contains(card.ElementType) ? 0 : total;
}

bool IsStatistic(std::string_view id)
{
    using namespace Attributes;
    return id == HEALTH || id == STRENGTH || id == DEFENSE || id == INITIATIVE || id == EVASION || id == LUCK;
}

}  // namespace

int GetAbilityPowerValue(const Ref<AbilityController>& ability, int overrideLevel, const Ref<ActorController>& target)
{
    if (const auto row = RowOf(ability); row && BattleManager::Instance()) {
        const auto defender = target ? target : PreviewTarget(*ability);
        // A 0 counts as no figure and falls through to the default; a negative power is returned
        // as it is.
        if (const int power = defender ? PowerAgainst(ability, *row, defender, overrideLevel) : 0)
            return power;
    }
    return GetAbilityDefaultBattlePowerValue(ability);
}

int GetAbilityDefaultBattlePowerValue(const Ref<AbilityController>& ability)
{
    const auto row = RowOf(ability);
    if (!row)
        return 0;
    if (IsComposite(*ability, *row))
        return BasePowerOfLastChild(*ability, *row, {});
    const auto effect = DisplayedEffect(ability->PropertyControllers);
    if (!effect)
        return 0;

    const auto data = effect->GetPropertyData();
    int modifier = 100;
    int boost = 0;
    if (const auto actor = ability->Actor; actor && CanUsePowBoost(data)) {
        boost = actor->PowerBoost;
        // An effect that scales with its target has nobody to read here, so the attribute counts
        // as 0. The scaled attribute is raised to at least 100: 150 at an `AttributeMod` of 80
        // gives 120, while 90 at 100 gives 100. A negative attribute leaves the modifier as it
        // was.
        const int attribute = ScalesWithTarget(*data) ? 0 : GetActorAttribute(actor, data, false);
        if (attribute >= 0)
            modifier = GetActorAttackFactor(std::max(IntPercentMod(attribute, data->AttributeMod), 100));
    }
    effect->Init(ability);
    return ScaleByEnemiesLeft(
        Magnitude(CalculateAbilityPowerGrowth(effect, ability, {}, modifier, boost, OwnLevel)), ability);
}

int GetAbilityBasePowerValue(
    const Ref<AbilityController>& ability, const Ref<ActorController>& target, int overrideLevel)
{
    const auto row = RowOf(ability);
    if (!row)
        return 0;
    const int power = IsComposite(*ability, *row)
        ? BasePowerOfLastChild(*ability, *row, target)
        : EffectPower(
              PropertyValueType::BASE, ability, DisplayedEffect(ability->PropertyControllers), target, overrideLevel);
    return power != 0 ? power : GetAbilityDefaultBattlePowerValue(ability);
}

int GetAbilityDefaultPowerValue(const Ref<AbilityController>& ability, int overrideLevel)
{
    const auto heroes = CharacterManager::Instance();
    const auto row = RowOf(ability);
    if (!heroes || !row)
        return 0;

    if (!IsComposite(*ability, *row)) {
        const auto effect = DisplayedEffect(ability->PropertyControllers);
        const auto hero = heroes->GetCharacterByClassType(row->Class);
        return effect ? GetPropertyPowerValue(hero, ability, effect, effect->GetPropertyData(), overrideLevel) : 0;
    }
    int power = 0;
    for (const auto& child : ChildTemplates(*ability, *row)) {
        // The card must be lent before the call, which takes the level from it unless
        // `overrideLevel` names another. Each pass replaces the figure, so the last child's
        // stands.
        LendCard(*child, ability->AbilityBase()->Level);
        power = GetAbilityDefaultPowerValue(child, overrideLevel);
    }
    return power;
}

int GetAbilityDebugPowerValue(const Ref<AbilityController>& ability, int level)
{
    const auto row = ability ? Tables()->Abilities->FindByPK(ability->Object()->Name()) : nullptr;
    if (!row)
        return 0;

    if (!IsComposite(*ability, *row)) {
        // `ForceDisplayPower` has no say here, unlike in `DisplayedEffect`.
        const auto effect = ability->PropertyControllers.Find([](const Ptr<PropertyController>& candidate) {
            return candidate && CanDisplayPower(candidate->GetPropertyData());
        });
        if (!effect)
            return 0;
        effect->Init(ability);
        return Magnitude(CalculateAbilityPowerGrowth(ability, {}, effect, level));
    }
    // The children are added up here, where `GetAbilityDefaultPowerValue` keeps only the last.
    int sum = 0;
    for (const auto& child : ChildTemplates(*ability, *row)) {
        LendCard(*child, level);
        sum += GetAbilityDebugPowerValue(child, level);
    }
    return sum;
}

AbilityPowerPreviewInfo GetPropertyPreviewValue(const Ref<AbilityController>& ability,
    const Ptr<PropertyController>& property, bool applyBonuses, bool /*applyReductions*/)
{
    const auto row = RowOf(ability);
    const auto target = row ? PreviewTarget(*ability) : nullptr;
    const auto defender = GetCharacterRow(target);
    const auto data = property ? property->GetPropertyData() : nullptr;
    if (!defender || !data)
        return {};

    int power = EffectPower(PropertyValueType::PREVIEW, ability, property, target, OwnLevel);
    if (!property->UseAbilityHitValues && property->Recurring && data->Duration > 0) {
        // An instant effect has one tick more than its duration. The percentage is truncated per
        // tick and then multiplied: a power of 33 at a `HitValue` of 50 gives 16 a tick, and 64
        // over a duration of 3 plus the instant one.
        const int ticks = data->Duration + (property->Instant ? 1 : 0);
        power = ticks * IntPercentMod(power, data->HitValue);
    }
    return {.OutputPower = applyBonuses && IsDamageLike(data) ? WithMatchUp(power, *row, *defender) : power};
}

AbilityPowerPreviewInfo GetAbilityPowerValuePreview(const Ref<AbilityController>& ability)
{
    const auto row = RowOf(ability);
    const auto target = row ? PreviewTarget(*ability) : nullptr;
    const auto defender = GetCharacterRow(target);
    if (!defender)
        return {};

    const int initial = GetAbilityBasePowerValue(ability, target);
    if (IsComposite(*ability, *row)) {
        // A composite shows its first child's preview, and that child's own base figure replaces
        // `initial`. When the actor has none of the children, only the base figure is filled in.
        const Abilities children = ChildrenOfActor(*ability, *row);
        return children.IsEmpty() ? AbilityPowerPreviewInfo{.InitialPower = initial}
                                  : GetAbilityPowerValuePreview(children.front());
    }
    const int power = PreviewPower(ability, target, OwnLevel);
    const bool isAttack = row->AbilityType == AbilityTypes::ATTACK;
    return {.InitialPower = initial, .OutputPower = isAttack ? WithMatchUp(power, *row, *defender) : power};
}

int GetStatsComparisonToInitial(const Ref<ActorController>& actor, const Ref<AbilityController>& ability)
{
    if (!actor || !ability)
        return 0;
    for (const auto& data : ability->GetAllPropertyData()) {
        // The first effect that passes decides, and later ones are not looked at. A current 120
        // against an initial 100 gives 1; the 0 at the end also covers an ability with no such
        // effect.
        if (!CanDisplayPower(data) || ScalesWithTarget(*data) || !IsStatistic(data->Attribute))
            continue;
        const int current = GetActorAttribute(actor, data, false);
        const int initial = GetActorAttribute(actor, data, true);
        return (current > initial) - (current < initial);
    }
    return 0;
}

}  // namespace GameplayUtility
