/*
 * Changes and reads an actor's numbers by id. Tables tie ids to members of the stats, so an
 * attribute that merely moves within bounds needs only a row, while those with side effects have a
 * function each. Outputs enter through `AdjustAttributeByOutputInfo`, which deals with the ids
 * that need the whole output and passes the rest to `AdjustAttributeByID`. New values are mostly
 * worked out by `CalcUsingModType` and then clamped by the caller, so the change returned can be
 * smaller than the amount asked for.
 */
#include "battle/rules/effects/actor_attribute_mappings.h"

#include <climits>

#include "battle/actors/actor_controller.h"
#include "battle/actors/classes/character_class_base.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/battle_numbers.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/outputs/output_data.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/property_data.h"
#include "client/data/tables/battle/stat_data.h"

namespace ActorAttributeMappings {

using base::Clamp;
using GameplayCommon::ModTypes;
using GameplayUtility::IntPercentMod;

namespace {

using Stat = SafeInt ActorStats::*;

// A row that names only the member gets a floor of 0 and no practical ceiling.
struct BoundedStat {
    Stat Member = nullptr;
    int Lowest = 0;
    int Highest = INT_MAX;
};

/// The attributes that change within bounds and do nothing else. Initiative is not among them: no effect changes it.
const OrderedMap<std::string, BoundedStat> PlainStats = {
    {MAX_HEALTH, {&ActorStats::MaxHealth, 1}},
    {STRENGTH, {&ActorStats::Strength}},
    {DEFENSE, {&ActorStats::Defense}},
    {LUCK, {&ActorStats::Luck}},
    {EVASION, {&ActorStats::Evasion}},
    {POWER_BOOST, {&ActorStats::PowerBoost}},
    {ATTRIBUTE_BOOST, {&ActorStats::AttackBoost}},
    {CRITICAL_MITIGATE, {&ActorStats::CriticalMitigation}},
    {CRIT_DAMAGE, {&ActorStats::CriticalDamage}},
    {TURN_GAUGE, {&ActorStats::TurnGauge, 0, BattleManager::MAX_GAUGE}},
    {ARMOR_REDUCTION, {&ActorStats::ArmDamageReduction, 0, 100}},
    {DEX_REDUCTION, {&ActorStats::DexDamageReduction, 0, 100}},
    {INT_REDUCTION, {&ActorStats::IntDamageReduction, 0, 100}},
    {STRENGTH_REDUCTION, {&ActorStats::StrDamageReduction, 0, 100}},
    {RANGED_REDUCTION, {&ActorStats::RangedDamageReduction, 0, 100}},
    {MELEE_REDUCTION, {&ActorStats::MeleeDamageReduction, 0, 100}},
    {SLEEP, {&ActorStats::Sleep, 0, 1}},
    {PRECISION, {&ActorStats::PrecisionCount, 0, 1}},
    {CRIT_PRECISION, {&ActorStats::CritPrecisionCount, 0, 1}},
    {PROTECT, {&ActorStats::ProtectCount, 0, 1}},
};

/// The miss chance that a blinding effect is worth, whatever its amount.
const OrderedMap<std::string, int> MissChances = {{BLIND, 25}, {SUPER_BLIND, 100}};

// Initial health reads the current maximum, so an effect that changes `MAX_HEALTH` changes this
// reading as well.
const OrderedMap<std::string, Stat> InitialStats = {
    {HEALTH, &ActorStats::MaxHealth},
    {STRENGTH, &ActorStats::InitialStrength},
    {DEFENSE, &ActorStats::InitialDefense},
    {EVASION, &ActorStats::InitialEvasion},
    {LUCK, &ActorStats::InitialLuck},
    {INITIATIVE, &ActorStats::InitialInitiative},
};

// What can be read and what can be changed differ. Thorns is read here but has no row in
// `PlainStats`; critical damage has a row there but is not listed here, so it reads as 1.
const OrderedMap<std::string, Stat> CurrentStats = {
    {HEALTH, &ActorStats::Health},
    {MAX_HEALTH, &ActorStats::MaxHealth},
    {STRENGTH, &ActorStats::Strength},
    {DEFENSE, &ActorStats::Defense},
    {EVASION, &ActorStats::Evasion},
    {LUCK, &ActorStats::Luck},
    {INITIATIVE, &ActorStats::Initiative},
    {SHIELD, &ActorStats::Shield},
    {THORNS, &ActorStats::Thorns},
    {POWER_BOOST, &ActorStats::PowerBoost},
    {ATTRIBUTE_BOOST, &ActorStats::AttackBoost},
    {STUN, &ActorStats::StunCount},
};

// An id listed here reads as 0 when no instance is active. One that is in neither this list nor
// `CurrentStats`, and has no branch of its own, reads as 1.
const List<std::string> CountedFamilies
    = {BURN, ACID_BURN, BLEED, POISON, DISEASE, BLIND, SUPER_BLIND, IMPALED, SHAKEN, SLOW, CHILL};

const OrderedMap<std::string, StatDataType> HeroStats = {
    {HEALTH, StatDataType::Health},
    {STRENGTH, StatDataType::Strength},
    {DEFENSE, StatDataType::Defense},
    {EVASION, StatDataType::Evasion},
    {LUCK, StatDataType::Luck},
    {INITIATIVE, StatDataType::Initiative},
};

// Returns the change after clamping, which lets a caller undo it exactly. A reduction of 90 with
// 25 added stops at 100 and returns 10; taking 10 away later gives 90 again.
int Adjust(ActorStats& stats, BoundedStat stat, int amount, ModTypes modType)
{
    SafeInt& value = stats.*stat.Member;
    const int before = value;
    value = Clamp(CalcUsingModType(before, amount, modType), stat.Lowest, stat.Highest);
    return value - before;
}

int AdjustMana(ActorController& actor, int amount, ModTypes modType)
{
    const int before = actor.CurrentMana();
    actor.SetCurrentMana(Clamp(CalcUsingModType(before, amount, modType), 0, ActorController::MAX_MANA));
    const int change = actor.CurrentMana() - before;
    // Only gains count towards the total filled, and only the part that fitted under the maximum.
    // Spending mana leaves the total alone.
    if (amount > 0)
        actor.SetTotalManaFilled(actor.TotalManaFilled() + change);
    return change;
}

int AdjustSpecial(ActorController& actor, int amount, ModTypes modType)
{
    const int before = actor.CurrentSpecial();
    // The ceiling comes from the actor's class, so it is asked for at each change.
    actor.SetCurrentSpecial(Clamp(CalcUsingModType(before, amount, modType), 0, actor.ActorClass()->GetMaxSpecial()));
    return actor.CurrentSpecial() - before;
}

int KnockBack(ActorController& actor, int amount, ModTypes modType)
{
    const int change = Adjust(actor, {&ActorStats::RibbonMovement, -1, 1}, amount, modType);
    // The position is tested and not the change, so an actor that already stood at 1 is knocked
    // back again even when `change` is 0.
    if (actor.RibbonMovement == 1)
        actor.Knockback();
    return change;
}

/// Sets the health of a living actor too.
int Revive(const Ref<ActorController>& actor, int amount, ModTypes modType)
{
    // Read before the revival, so that any health the revival itself gives counts in the result.
    const int before = actor->Health;
    if (const auto battle = BattleManager::Instance())
        battle->ReviveActor(actor);
    // The amount is applied to the maximum and not to the current health. With a maximum of 200,
    // an ADD of 50 makes 250 and is clamped to full health, while a SET of 50 leaves 50.
    actor->Health = Clamp(CalcUsingModType(actor->MaxHealth, amount, modType), 0, actor->MaxHealth);
    return actor->Health - before;
}

/// The change that it returns ignores shields and the bounds of health.
int DamageOrHeal(ActorController& actor, const Ptr<OutputData>& output)
{
    // Worked out first, because the calls below may change the health. With 40 health and an ADD
    // of -100 the result is -100, though only 40 could be lost. An output of 0 takes the damage
    // branch.
    const int change = CalcUsingModType(actor.Health, output->OutputValue, output->Data->ModType) - actor.Health;
    if (output->OutputValue > 0)
        actor.Heal(output);
    else
        actor.Damage(output);
    return change;
}

int ReplaceShield(ActorController& actor, int amount, ModTypes modType)
{
    // Shields do not add up. The old one is cleared first, so an ADD of 50 over a shield of 30
    // gives 50, and the maximum is then taken from the new shield.
    if (actor.Shield > 0) {
        actor.Shield = 0;
        actor.MaxShield = 0;
    }
    const int change = Adjust(actor, {&ActorStats::Shield}, amount, modType);
    if (actor.MaxShield <= 0)
        actor.MaxShield = actor.Shield;
    return change;
}

}  // namespace

const List<std::string>& AllAilmentIDs()
{
    static const List<std::string> ids = {STUN, SLEEP, KNOCKBACK, CHILL, BLEED, BURN, EXHAUST, SLOW, POISON, DISEASE,
        BLIND, SUPER_BLIND, IMPALED, ACID_BURN, SLUMBER};
    return ids;
}

// These families also decide what `DOTS` counts in `GetCurrentAttributeByID`, so a change here
// changes that reading.
const List<std::string>& AllDOTIDs()
{
    static const List<std::string> ids = {BLEED, BURN, POISON, IMPALED, ACID_BURN};
    return ids;
}

const List<std::string>& AllPerkIDs()
{
    static const List<std::string> ids = {NEGATE, TAUNT, HASTE, PRECISION, CRIT_PRECISION, PROTECT, MANA_GENERATION};
    return ids;
}

const List<std::string>& AllBuffIDs()
{
    static const List<std::string> ids
        = {HEALTH, STRENGTH, DEFENSE, EVASION, LUCK, THORNS, INITIATIVE, POWER_BOOST, ATTRIBUTE_BOOST, ARMOR_REDUCTION,
            STRENGTH_REDUCTION, DEX_REDUCTION, INT_REDUCTION, RANGED_REDUCTION, MELEE_REDUCTION};
    return ids;
}

// Applies no bounds; callers clamp. With `a` 80 and `b` 20, ADD gives 100, SET gives 20 and BOOL
// gives 1. ADDMULT adds the percentage result to `a`, while MULTIPLY puts it in place of `a`. BOOL
// and SET ignore the old value.
int CalcUsingModType(int a, int b, ModTypes t)
{
    switch (t) {
    case ModTypes::ADD:
        return a + b;
    case ModTypes::ADDMULT:
        return a + IntPercentMod(a, b);
    case ModTypes::MULTIPLY:
        return IntPercentMod(a, b);
    case ModTypes::BOOL:
        return b > 0 ? 1 : 0;
    case ModTypes::SET:
        return b;
    }
    return 0;
}

int AdjustAttributeByID(const Ref<ActorController>& actor, std::string_view id, int amount, ModTypes modType)
{
    if (!actor)
        return 0;
    if (const BoundedStat* stat = PlainStats.Find(id))
        return Adjust(*actor, *stat, amount, modType);
    // Only the sign of the amount matters: a `BLIND` of 7 adds 25 and one of -7 takes 25 away.
    // There is no floor at 0, so adding and removing cancel out in either order.
    if (const int* missChance = MissChances.Find(id))
        return Adjust(
            *actor, {&ActorStats::MissChance, INT_MIN}, *missChance * GameplayUtility::IntSign(amount), modType);
    if (id == MANA)
        return AdjustMana(*actor, amount, modType);
    if (id == SPECIAL)
        return AdjustSpecial(*actor, amount, modType);
    // An id that nothing above handles changes nothing and returns 0.
    return id == KNOCKBACK ? KnockBack(*actor, amount, modType) : 0;
}

int AdjustAttributeByOutputInfo(const Ref<ActorController>& actor, const Ptr<OutputData>& outputInfo)
{
    if (!actor || !outputInfo || !outputInfo->Source || !outputInfo->Controller)
        return 0;
    // The row is stored in the output itself, because `DamageOrHeal` reads the mod type from
    // there.
    if (!outputInfo->Data)
        outputInfo->Data = outputInfo->Controller->GetPropertyData();
    const auto data = outputInfo->Data;
    if (!data)
        return 0;

    const int amount = outputInfo->OutputValue;
    if (data->TID == HEALTH)
        return DamageOrHeal(*actor, outputInfo);
    if (data->TID == SHIELD)
        return ReplaceShield(*actor, amount, data->ModType);
    if (data->TID == REVIVE)
        return Revive(actor, amount, data->ModType);
    // Mana generation and stun report 0 whatever they did, so their return value cannot be used to
    // undo them. A negative generation amount is raised to 0, and a stun of 0 or less is skipped.
    if (data->TID == MANA_GENERATION) {
        actor->FillMana(Clamp(amount, 0, ActorController::MAX_MANA));
        return 0;
    }
    if (data->TID == STUN) {
        if (amount > 0)
            actor->Stun(amount, outputInfo->Source);
        return 0;
    }
    return AdjustAttributeByID(actor, data->TID, amount, data->ModType);
}

int GetAttributeByID(const Ref<ActorController>& actor, std::string_view id, bool getInitial)
{
    if (!actor)
        return 0;
    return getInitial ? GetInitialAttributeByID(actor, id) : GetCurrentAttributeByID(actor, id);
}

int GetInitialAttributeByID(const Ref<ActorController>& actor, std::string_view id)
{
    const Stat stat = InitialStats.Get(id);
    return actor && stat ? ((*actor).*stat).GetValue() : 0;
}

int GetCurrentAttributeByID(const Ref<ActorController>& actor, std::string_view id)
{
    // A direct call without an actor reads as 1, whereas `GetAttributeByID` has already returned 0
    // in that case.
    if (!actor)
        return 1;
    if (const Stat stat = CurrentStats.Get(id))
        return (*actor).*stat;
    if (id == MANA)
        return actor->CurrentMana();
    if (id == SPECIAL)
        return actor->CurrentSpecial();
    // Counts instances and not families: two bleeds and one burn read as 3.
    if (id == DOTS)
        return actor->PropertiesControl()->CountByFamilies(AllDOTIDs());
    return CountedFamilies.Contains(std::string(id)) ? actor->PropertiesControl()->CountByFamily(id) : 1;
}

// The hero must exist, as it is used without a test. An empty id gives 0, unlike an unknown one.
int GetAttributeByID(const Ptr<Character>& character, std::string_view id)
{
    if (id.empty())
        return 0;
    const StatDataType* type = HeroStats.Find(id);
    if (!type)
        return 1;
    return character->GetStatData()->Growth(*type, character->Level) + character->GetGemValueByStatDataType(*type);
}

}  // namespace ActorAttributeMappings
