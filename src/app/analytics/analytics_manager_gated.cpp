/*
 * Builds the fields of the gated reports and raises `Assembled` with them. Apart from
 * ReportUserEvent, which asks the gate itself, the report methods start from OfPlayer or OfBattle
 * and pass the result to AssembleWithCommonFields, which drops it when the gate is shut and adds
 * the common fields when it is open. Since the fields are built before the gate is asked, the
 * helpers must also work without a manager. Battle reports carry the id that SetupUserBattleId
 * stored last.
 */
#include "app/analytics/analytics_manager.h"
#include "app/analytics/common_fields.h"
#include "progression/tutorial/ftue_manager.h"

namespace {

using base::Json;

constexpr auto PlayerIdField = "developer_player_id";

// Keeps the target of progression and economy reports from being empty. The other reports pass an
// empty target through as it is.
std::string OrPlaceholder(const std::string& text)
{
    return text.empty() ? AnalyticsPlaceholder : text;
}

// Puts a separator after the last card too: "a" and "b" give "a;b;". An empty list gives empty
// text.
std::string LoadoutText(const List<std::string>& cards)
{
    std::string text;
    for (const std::string& card : cards)
        text += card + ";";
    return text;
}

// Works on its own `first` and returns it. A key that both have ends up with the value from
// `second`, so a report's own field would replace an id of the same name.
Json Joined(Json first, const Json& second)
{
    for (const auto& [key, value] : second.Members())
        first.Set(key, value);
    return first;
}

/// Adds the step of the tutorial to a report on one of its battles.
Json WithFunnel(Json report)
{
    // Reads the type from the finished report, so it has to wrap the result of OfBattle. Reports
    // on other battles come back without the funnel fields.
    if (report["battle_type"] != "fte")
        return report;
    const auto tutorial = FtueManager::Instance();
    report.Set("funnel_id", "fte");
    // Without a tutorial manager the step is empty, but both funnel fields are still there.
    report.Set("funnel_step", tutorial ? tutorial->CurrentFunnelId() : "");
    return report;
}

}  // namespace

// Callers get here before the gate is asked, so a missing manager yields an empty id instead of a
// crash. Such a report is not raised, because the gate demands a manager with a user id.
Json AnalyticsManager::OfPlayer(Fields fields)
{
    const auto self = Instance();
    return Joined(Json::Object({{PlayerIdField, self ? self->userId : ""}}), Json::Object(fields));
}

// Nests OfPlayer, which puts the player's id before the battle's. The gate looks at the user's id
// only, so a report made before the first SetupUserBattleId goes out with an empty `battle_id`.
Json AnalyticsManager::OfBattle(Fields fields)
{
    const auto self = Instance();
    return Joined(OfPlayer({{"battle_id", self ? self->battleId : ""}}), Json::Object(fields));
}

// Takes the report by value, so the common fields are added to this method's own object. They are
// gathered only once the gate is known to be open, which also guarantees the manager used below.
void AnalyticsManager::AssembleWithCommonFields(const std::string& name, Json report)
{
    if (!IsGateOpen())
        return;
    AddCommonFields(report);
    Instance()->Assembled(name, report);
}

void AnalyticsManager::ReportActivityEvent(const std::string& action, const std::string& target)
{
    AssembleWithCommonFields("activity", OfPlayer({{"action", action}, {"target", target}}));
}

void AnalyticsManager::ReportFunnelEvent(const std::string& id, const std::string& step, bool skipped)
{
    AssembleWithCommonFields("funnel", OfPlayer({{"funnel_id", id}, {"funnel_step", step}, {"c_skipped", skipped}}));
}

void AnalyticsManager::ReportProgressionEvent(const std::string& id, int major_balance, int minor_balance,
    int major_advancement, int minor_advancement, const std::string& tgt)
{
    const Json fields = OfPlayer({
        {"prog_target", OrPlaceholder(tgt)},
        {"prog_major_balance", major_balance},
        {"prog_minor_balance", minor_balance},
        {"prog_major_advancement", major_advancement},
        {"prog_minor_advancement", minor_advancement},
    });
    // OfPlayer puts the player's id first, so the type is joined in front of its result to lead
    // the report. ReportRankEvent does the same with `rank_type`.
    AssembleWithCommonFields("progression", Joined(Json::Object({{"prog_type", id}}), fields));
}

void AnalyticsManager::ReportRankEvent(const RankInfo& info)
{
    const Json fields = OfPlayer({
        {"rank_minor_change", info.rank_minor_change},
        {"rank_minor_balance", info.rank_minor_balance},
        {"rank_major_change", info.rank_major_change},
        {"rank_major_balance", info.rank_major_balance},
    });
    AssembleWithCommonFields("rank", Joined(Json::Object({{"rank_type", info.rank_type}}), fields));
}

// Has no `battle_type` among its fields, so WithFunnel would have nothing to go by. A listener can
// tie it to its battle through `battle_id`.
void AnalyticsManager::ReportBattleStatsEvent(const BattleStatsInfo& info)
{
    AssembleWithCommonFields("battle_stats",
        OfBattle({
            {"battle_stat_type", info.battle_stat_type},
            {"c_wave_number", info.c_wave_number},
            {"c_character", info.c_character},
            {"c_ability_id", info.c_ability_id},
            {"c_ability_level", info.c_ability_level},
            {"c_ability_times_used", info.c_ability_times_used},
            {"c_ability_times_drawn", info.c_ability_times_drawn},
            {"c_companion", info.c_companion},
            {"c_companion_level", info.c_companion_level},
            {"c_companion_might", info.c_companion_might},
        }));
}

// Carries `battle_type` but does not pass through WithFunnel: the tutorial's step is added only to
// the start and the results of a battle.
void AnalyticsManager::ReportBattleInteractionEvent(const BattleInteractionInfo& info)
{
    AssembleWithCommonFields("battle_interaction",
        OfBattle({
            {"battle_type", info.battle_type},
            {"battle_target_player_id", info.battle_target_player_id},
            {"action", info.action},
            {"source", info.source},
            {"target", info.target},
            {"c_character", info.c_character},
            {"interaction_time", info.interaction_time},
            {"interaction_value", info.interaction_value},
        }));
}

void AnalyticsManager::ReportEconomyEvent(const EconomyInfo& info)
{
    // The type serves as the name of the report and is not repeated among the fields, so without
    // it listeners could not tell what they were given.
    if (info.economy_type.empty())
        return;
    AssembleWithCommonFields(info.economy_type,
        OfPlayer({
            {"virtual_currency", info.virtual_currency},
            {"virtual_currency_amount", info.virtual_currency_amount},
            {"virtual_currency_balance", info.virtual_currency_balance},
            {"action", info.action},
            {"source", info.source},
            {"target", OrPlaceholder(info.target)},
            {"virtual_currency_free_amount", info.virtual_currency_free_amount},
            {"virtual_currency_paid_amount", info.virtual_currency_paid_amount},
        }));
}

// Named by `eventType`, which is not among the fields either. A listener must take it from the
// first argument of `Assembled`.
void AnalyticsManager::ReportInventoryEvent(const InventoryInfo& info)
{
    AssembleWithCommonFields(info.eventType,
        OfPlayer({
            {"source", info.source},
            {"action", info.action},
            {"target", info.target},
            {"target_quantity", info.target_quantity},
            {"stack_quantity", info.stack_quantity},
            {"target_balance", info.target_balance},
            {"target_quality", info.target_quality},
            {"target_rarity", info.target_rarity},
            {"target_value", info.target_value},
            {"inventory_type", info.inventory_type},
            {"inventory_free_space", info.inventory_free_space},
            {"inventory_max_space", info.inventory_max_space},
        }));
}

void AnalyticsManager::ReportSocialEvent(const SocialGroupInfo& info)
{
    AssembleWithCommonFields("social",
        OfPlayer({
            {"socialgroup_type", info.socialgroup_type},
            {"socialgroup_id", info.socialgroup_id},
            {"socialgroup_membership", info.socialgroup_membership},
            {"action", info.action},
            {"target", info.target},
            {"target_player_id", info.target_player_id},
            {"socialgroup_value", info.socialgroup_value},
            {"socialgroup_name", info.socialgroup_name},
            {"c_location", info.c_location},
            {"c_type", info.c_type},
            {"c_character", info.c_character},
        }));
}

// The funnel fields are added after the battle's own and before the common ones, because
// WithFunnel works on what OfBattle returns.
void AnalyticsManager::ReportBattleStartEvent(const BattleStartInfo& info)
{
    AssembleWithCommonFields("battle_start",
        WithFunnel(OfBattle({
            {"battle_type", info.battle_type},
            {"battle_target", info.battle_target},
            {"battle_target_player_id", info.battle_target_player_id},
            {"c_character", info.c_character},
            {"c_character_might", info.c_character_might},
            {"c_character_level", info.c_character_level},
            {"c_character_gems", info.c_character_gems},
            {"c_loadout", LoadoutText(info.c_loadout)},
            {"c_campaign_energy", info.c_campaign_energy},
        })));
}

// Has the same `battle_id` as the battle_start report only if SetupUserBattleId has not run
// between the two, since the id is read anew for each.
void AnalyticsManager::ReportBattleResultsEvent(const BattleResultInfo& info)
{
    AssembleWithCommonFields("battle_results",
        WithFunnel(OfBattle({
            {"battle_type", info.battle_type},
            {"battle_target", info.battle_target},
            {"battle_target_player_id", info.battle_target_player_id},
            {"result_is_win", info.result_is_win},
            {"result_value", info.result_value},
            {"result_duration", info.result_duration},
            {"c_character", info.c_character},
            {"c_loadout", LoadoutText(info.c_loadout)},
            {"c_character_level", info.c_character_level},
            {"c_character_might", info.c_character_might},
            {"c_character_gems", info.c_character_gems},
            {"c_energy_gained", info.c_energy_gained},
            {"c_waves_cleared", info.c_waves_cleared},
            {"c_mana_used", info.c_mana_used},
            {"c_campaign_energy", info.c_campaign_energy},
            {"c_average_framerate", info.c_average_framerate},
            {"c_revives_used", info.c_revives_used},
            {"c_innate_abilities_used", info.c_innate_abilities_used},
            {"c_other_abilities_used", info.c_other_abilities_used},
            {"c_player_went_first", info.c_player_went_first},
        })));
}

// Raises `Assembled` directly, with the game-data version as an ordinary field and without
// AddCommonFields. It therefore needs its own gate check, which also covers the unchecked
// Instance() below.
void AnalyticsManager::ReportUserEvent(const std::string& userName)
{
    if (!IsGateOpen())
        return;
    Instance()->Assembled("user", OfPlayer({{"c_gamedata_version", LoadedGamedataVersion()}, {"username", userName}}));
}

// The guild id is accepted but left out of the report. Of the message itself only the length is
// known here.
void AnalyticsManager::ReportChatEvent(const std::string& chatChannel, const std::string&, int messageLength)
{
    AssembleWithCommonFields("chat", OfPlayer({{"chat_channel_type", chatChannel}, {"chat_length", messageLength}}));
}
