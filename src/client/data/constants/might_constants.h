/*
 * Names the rows of the constants table that feed the might ratings, for characters, abilities and
 * battles. The values are keys, not numbers, so the weight itself has to be looked up. Keys are
 * abbreviated differently from the C++ names, so search for both when tracing a weight.
 */
#pragma once

/// Keys of the constants table that weigh the might ratings.
namespace ConstantsManager::MightConstants {

inline constexpr auto MIGHT_NORMALIZE = "mt_norm";
// The character stats use "mt_" and a short stat name. The ability buffs below use "mt_abl_" with
// the same short names, so "mt_atk" and "mt_abl_atk" are two separate weights.
inline constexpr auto MIGHT_HEALTH = "mt_hp";
inline constexpr auto MIGHT_ATTACK = "mt_atk";
inline constexpr auto MIGHT_DEFENSE = "mt_def";
inline constexpr auto MIGHT_EVASION = "mt_eva";
inline constexpr auto MIGHT_LUCK = "mt_luk";
inline constexpr auto MIGHT_INITIATIVE = "mt_init";
// Starts with "bat_" rather than "mt_", so code that picks out might keys by their prefix would
// pass over it.
inline constexpr auto BATTLE_DAMAGE_MULTIPLIER = "bat_dmg_factor";
// The plain normalizer and those for each kind of effect are separate keys, told apart by a short
// middle part such as "dot" or "hot".
inline constexpr auto ABILITY_MIGHT_NORMALIZE = "mt_abl_norm";
inline constexpr auto ABILITY_MIGHT_DAMAGE_NORMALIZE = "mt_abl_dmg_norm";
inline constexpr auto ABILITY_MIGHT_AILMENT_NORMALIZE = "mt_abl_ail_norm";
inline constexpr auto ABILITY_MIGHT_DOT_NORMALIZE = "mt_abl_dot_norm";
inline constexpr auto ABILITY_MIGHT_DELAY_NORMALIZE = "mt_abl_del_norm";
inline constexpr auto ABILITY_MIGHT_HOT_NORMALIZE = "mt_abl_hot_norm";
inline constexpr auto ABILITY_MIGHT_BUFF_NORMALIZE = "mt_abl_buf_norm";
inline constexpr auto ABILITY_MIGHT_SUPPORT_NORMALIZE = "mt_abl_sup_norm";
// This run of keys goes by how an ability picks its targets; from the heal key on, the keys go by
// effect.
inline constexpr auto ABILITY_MIGHT_SINGLE = "mt_abl_single";
inline constexpr auto ABILITY_MIGHT_DOUBLE = "mt_abl_double";
inline constexpr auto ABILITY_MIGHT_TRIPLE = "mt_abl_triple";
inline constexpr auto ABILITY_MIGHT_RANDOM = "mt_abl_random";
inline constexpr auto ABILITY_MIGHT_ADJACENT = "mt_abl_adjacent";
inline constexpr auto ABILITY_MIGHT_ADAPTIVE = "mt_abl_adaptive";
inline constexpr auto ABILITY_MIGHT_HEAL = "mt_abl_heal";
inline constexpr auto ABILITY_MIGHT_SHIELD = "mt_abl_shield";
inline constexpr auto ABILITY_MIGHT_THORNS = "mt_abl_thorns";
inline constexpr auto ABILITY_MIGHT_CLEANSE = "mt_abl_cleanse";
inline constexpr auto ABILITY_MIGHT_MOD_CRIT_RATE = "mt_abl_crit_rate";
inline constexpr auto ABILITY_MIGHT_MOD_CRIT_DMG = "mt_abl_crit_dmg";
inline constexpr auto ABILITY_MIGHT_KNOCKBACK = "mt_abl_kb";
inline constexpr auto ABILITY_MIGHT_STUN = "mt_abl_stun";
inline constexpr auto ABILITY_MIGHT_SLEEP = "mt_abl_sleep";
inline constexpr auto ABILITY_MIGHT_BLIND = "mt_abl_blind";
inline constexpr auto ABILITY_MIGHT_OVERWHELEMED = "mt_abl_overwhelmed";
inline constexpr auto ABILITY_MIGHT_CHILL = "mt_abl_chill";
inline constexpr auto ABILITY_MIGHT_BLEED = "mt_abl_bleed";
inline constexpr auto ABILITY_MIGHT_BURN = "mt_abl_burn";
inline constexpr auto ABILITY_MIGHT_POISON = "mt_abl_poison";
inline constexpr auto ABILITY_MIGHT_MANA_GENERATION = "mt_abl_man_gen";
inline constexpr auto ABILITY_MIGHT_PROTECT = "mt_abl_protect";
inline constexpr auto ABILITY_MIGHT_BUFF_ATK = "mt_abl_atk";
inline constexpr auto ABILITY_MIGHT_BUFF_DEF = "mt_abl_def";
inline constexpr auto ABILITY_MIGHT_BUFF_EVA = "mt_abl_eva";
inline constexpr auto ABILITY_MIGHT_BUFF_LUK = "mt_abl_luk";
inline constexpr auto ABILITY_MIGHT_BUFF_INIT = "mt_abl_init";
inline constexpr auto ABILITY_MIGHT_POW_MOD = "mt_abl_pow_mod";
inline constexpr auto ABILITY_MIGHT_POW_BOOST = "mt_abl_pow_boost";
// Mana keys run from zero to ten, with the number spelled as a word. A cost of 4 is
// "mt_mana_four", so the key cannot be built by printing the number; it needs a mapping, and a
// cost above ten has no key here.
inline constexpr auto ABILITY_MANA_ZERO = "mt_mana_zero";
inline constexpr auto ABILITY_MANA_ONE = "mt_mana_one";
inline constexpr auto ABILITY_MANA_TWO = "mt_mana_two";
inline constexpr auto ABILITY_MANA_THREE = "mt_mana_three";
inline constexpr auto ABILITY_MANA_FOUR = "mt_mana_four";
inline constexpr auto ABILITY_MANA_FIVE = "mt_mana_five";
inline constexpr auto ABILITY_MANA_SIX = "mt_mana_six";
inline constexpr auto ABILITY_MANA_SEVEN = "mt_mana_seven";
inline constexpr auto ABILITY_MANA_EIGHT = "mt_mana_eight";
inline constexpr auto ABILITY_MANA_NINE = "mt_mana_nine";
inline constexpr auto ABILITY_MANA_TEN = "mt_mana_ten";
inline constexpr auto ABILITY_MIGHT_DURATION = "mt_abl_dur";
inline constexpr auto ABILITY_MIGHT_BUFF_DURATION = "mt_abl_buff_dur";
inline constexpr auto ABILITY_MIGHT_CHANCE_EXP = "mt_abl_c_exp";
inline constexpr auto ABILITY_MIGHT_SPECIAL = "mt_abl_spec";
// The key for double has no ending of its own, while the one for triple adds "_tri".
inline constexpr auto BATTLE_ENEMY_MULTIPLIER_DOUBLE = "mt_bat_enem";
inline constexpr auto BATTLE_ENEMY_MULTIPLIER_TRIPLE = "mt_bat_enem_tri";

}
