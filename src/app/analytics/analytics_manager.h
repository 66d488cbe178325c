#pragma once

#include "engine/scene/singleton.h"

/// A gain or a loss of items.
struct InventoryInfo {
    std::string eventType;
    std::string source;
    std::string action;
    std::string target;
    int target_quantity = 0;
};

/// Something that the player did with or in a group.
struct SocialGroupInfo {
    std::string socialgroup_type = "guild";
    std::string socialgroup_id;
    std::string action;
    std::string socialgroup_name;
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
    std::string action;
    std::string source;
    std::string target;
    std::string battle_type;
    std::string battle_target_player_id;
    std::string battle_target;
    int interaction_time = 0;
    int interaction_value = 0;
    std::string c_character;
};

/// Who goes into a battle, and against whom.
struct BattleStartInfo {
    std::string battle_type;
    std::string battle_target;
    std::string battle_target_player_id;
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
    std::string battle_target_player_id;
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

/// The one place where the game reports what players do.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    static void ReportInventoryEvent(const InventoryInfo& info);
    static void ReportProgressionEvent(const std::string& id, int major_balance, int minor_balance,
        int major_advancement, int minor_advancement, const std::string& tgt);
    static void ReportSocialEvent(const SocialGroupInfo& info);
    static void SetupUserBattleId();
    static void ReportBattleStatsEvent(const BattleStatsInfo& info);
    static void ReportBattleInteractionEvent(const BattleInteractionInfo& info);
    static void ReportBattleStartEvent(const BattleStartInfo& info);
    static void ReportBattleResultsEvent(const BattleResultInfo& info);
    static void ReportUserEvent(const std::string& userName);
};
