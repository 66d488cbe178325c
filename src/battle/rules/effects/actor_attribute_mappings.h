#pragma once

#include <string>

#include "battle/rules/battle_types.h"

/// Reads and changes an actor's numbers by the short ids that effects, hazards and conditions use.
namespace ActorAttributeMappings {

// Numbers of an actor.
inline constexpr char HEALTH[] = "hp";
inline constexpr char MAX_HEALTH[] = "mxhp";
inline constexpr char SPECIAL[] = "special";
inline constexpr char REVIVE[] = "rev";
inline constexpr char MANA[] = "mana";
inline constexpr char TURN_GAUGE[] = "turn_gauge";
inline constexpr char STRENGTH[] = "str";
inline constexpr char DEFENSE[] = "def";
inline constexpr char EVASION[] = "eva";
inline constexpr char LUCK[] = "luck";
inline constexpr char CRIT_DAMAGE[] = "critdmg";
inline constexpr char SHIELD[] = "shld";
inline constexpr char THORNS[] = "thrn";
inline constexpr char INITIATIVE[] = "init";
inline constexpr char POWER_BOOST[] = "pow_boost";
inline constexpr char ATTRIBUTE_BOOST[] = "att_boost";
inline constexpr char CRITICAL_MITIGATE[] = "critmit";
inline constexpr char ARMOR_REDUCTION[] = "armreduc";
inline constexpr char INT_REDUCTION[] = "intreduc";
inline constexpr char DEX_REDUCTION[] = "dexreduc";
inline constexpr char STRENGTH_REDUCTION[] = "strreduc";
inline constexpr char RANGED_REDUCTION[] = "rangereduc";
inline constexpr char MELEE_REDUCTION[] = "meleereduc";

// Classes of effect families: the ailments.
inline constexpr char STUN[] = "stun";
inline constexpr char SLEEP[] = "sleep";
inline constexpr char KNOCKBACK[] = "knockback";
inline constexpr char CHILL[] = "chill";
inline constexpr char BLEED[] = "bleed";
inline constexpr char BURN[] = "burn";
inline constexpr char EXHAUST[] = "exhaust";
inline constexpr char SLOW[] = "slow";
inline constexpr char POISON[] = "poison";
inline constexpr char DISEASE[] = "disease";
inline constexpr char BLIND[] = "blinded";
inline constexpr char SUPER_BLIND[] = "overwhelmed";
inline constexpr char IMPALED[] = "impaled";
inline constexpr char ACID_BURN[] = "acidburn";
inline constexpr char SLUMBER[] = "slumber";
inline constexpr char SHAKEN[] = "shaken";

// The perks.
inline constexpr char ENRAGE[] = "enrage";
inline constexpr char HASTE[] = "haste";
inline constexpr char TAUNT[] = "taunt";
inline constexpr char NEGATE[] = "negate";
inline constexpr char PRECISION[] = "precision";
inline constexpr char CRIT_PRECISION[] = "critprecision";
inline constexpr char PROTECT[] = "protect";
inline constexpr char MANA_GENERATION[] = "man_gen";

// Words of the condition language.
inline constexpr char OVERKILL[] = "overkill";
inline constexpr char LAST_TARGET[] = "last_target";
inline constexpr char STUNNED_BY[] = "stunned_by";

// Groups of the above.
inline constexpr char AILMENTS[] = "ailment";
inline constexpr char DOTS[] = "dot";
inline constexpr char PERKS[] = "perk";
inline constexpr char BUFFS[] = "buff";
inline constexpr char DEBUFFS[] = "debuff";
inline constexpr char ALL[] = "all";

const List<std::string>& AllAilmentIDs();
const List<std::string>& AllDOTIDs();
const List<std::string>& AllPerkIDs();
const List<std::string>& AllBuffIDs();

/// The new value of an attribute that is `a`, changed by the amount `b`.
int CalcUsingModType(int a, int b, GameplayCommon::ModTypes t);

/// Returns the change really made. Health, shield, stun, revival and mana generation only change through an output.
int AdjustAttributeByID(
    const Ref<ActorController>& actor, std::string_view id, int amount, GameplayCommon::ModTypes modType);
/// Applies an effect's output as its row says, and returns the change made.
int AdjustAttributeByOutputInfo(const Ref<ActorController>& actor, const Ptr<OutputData>& outputInfo);

int GetAttributeByID(const Ref<ActorController>& actor, std::string_view id, bool getInitial = false);
/// 0 for all but the six statistics.
int GetInitialAttributeByID(const Ref<ActorController>& actor, std::string_view id);
/// An unknown id reads as 1. An ailment reads as the number of its instances.
int GetCurrentAttributeByID(const Ref<ActorController>& actor, std::string_view id);
/// A statistic of a hero outside battle, with its gems. An unknown id reads as 1.
int GetAttributeByID(const Ptr<Character>& character, std::string_view id);

}  // namespace ActorAttributeMappings
