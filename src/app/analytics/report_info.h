#pragma once

#include "base/list.h"

#include <string>

/// What a report says where it has nothing to say.
inline constexpr auto AnalyticsPlaceholder = "placeholder";

/// A change of the player's standing.
struct RankInfo {
    std::string rank_type = AnalyticsPlaceholder;
    int rank_minor_change = 0;
    int rank_major_change = 0;
    int rank_minor_balance = 0;
    int rank_major_balance = 0;
};

/// How one card or companion fared in a wave.
struct BattleStatsInfo {
    std::string battle_stat_type;
    std::string c_character;
    int c_wave_number = 0;
    std::string c_ability_id;
    int c_ability_level = 0;
    int c_ability_times_used = 0;
    int c_ability_times_drawn = 0;
    std::string c_companion;
    int c_companion_level = 0;
    int c_companion_might = 0;
};

/// Something that the player did during a battle.
struct BattleInteractionInfo {
    std::string action = AnalyticsPlaceholder;
    std::string source = AnalyticsPlaceholder;
    std::string target = AnalyticsPlaceholder;
    std::string battle_type;
    std::string battle_target_player_id = AnalyticsPlaceholder;
    std::string battle_target;
    int interaction_time = 0;
    int interaction_value = 0;
    std::string c_character;
};

/// A gain or a loss of currency.
struct EconomyInfo {
    std::string economy_type = AnalyticsPlaceholder;
    std::string virtual_currency;
    int virtual_currency_amount = 0;
    int virtual_currency_free_amount = 0;
    int virtual_currency_paid_amount = 0;
    int virtual_currency_balance = 0;
    std::string action = AnalyticsPlaceholder;
    std::string source = AnalyticsPlaceholder;
    std::string target = AnalyticsPlaceholder;
};

/// A gain or a loss of items.
struct InventoryInfo {
    std::string eventType = AnalyticsPlaceholder;
    std::string source = AnalyticsPlaceholder;
    std::string action = AnalyticsPlaceholder;
    std::string target = AnalyticsPlaceholder;
    int target_quantity = 0;
    int stack_quantity = 0;
    int target_balance = 0;
    int target_quality = 0;
    int target_rarity = 0;
    int target_value = 0;
    std::string inventory_type = AnalyticsPlaceholder;
    int inventory_free_space = 0;
    int inventory_max_space = 0;
};

/// Something that the player did with or in a group.
struct SocialGroupInfo {
    std::string socialgroup_type = "guild";
    std::string socialgroup_id;
    int socialgroup_membership = 0;
    std::string action = AnalyticsPlaceholder;
    std::string target = AnalyticsPlaceholder;
    std::string target_player_id = AnalyticsPlaceholder;
    std::string socialgroup_name;
    std::string socialgroup_value = AnalyticsPlaceholder;
    std::string c_location = AnalyticsPlaceholder;
    std::string c_type = AnalyticsPlaceholder;
    std::string c_character = AnalyticsPlaceholder;
};

/// Who goes into a battle, and against whom.
struct BattleStartInfo {
    std::string battle_type;
    std::string battle_target;
    std::string battle_target_player_id = AnalyticsPlaceholder;
    std::string c_character;
    int c_character_might = 0;
    int c_character_level = 0;
    int c_character_gems = 0;
    List<std::string> c_loadout;
    int c_campaign_energy = 0;
};

/// How a battle went.
struct BattleResultInfo {
    std::string battle_type;
    std::string battle_target;
    std::string battle_target_player_id = AnalyticsPlaceholder;
    bool result_is_win = false;
    int result_value = 0;
    int result_duration = 0;
    std::string c_character;
    int c_character_might = 0;
    List<std::string> c_loadout;
    int c_character_gems = 0;
    int c_character_level = 0;
    int c_innate_abilities_used = 0;
    int c_other_abilities_used = 0;
    int c_revives_used = 0;
    float c_average_framerate = 0;
    int c_mana_used = 0;
    int c_energy_gained = 0;
    int c_waves_cleared = 0;
    int c_campaign_energy = 0;
    int c_player_went_first = 0;
};
