/*
 * Gathers figures during a battle and turns them into analytics events. StartFrameCounter marks
 * the beginning of a wave and RecordWave closes it: it stores the frame rate, sends the wave's
 * events and clears the wave's counters. Totals for the whole battle stay in battleStats until the
 * result report reads them. The battle reports pass through ShouldReport, whereas the level and
 * low performance records do not.
 */
#include "battle/flow/battle_manager.h"

#include "app/analytics/analytics_manager.h"
#include "app/modes/battle_mode_data.h"
#include "app/setup.h"
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/might.h"
#include "client/client_manager.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/constant_data.h"
#include "client/telemetry_manager.h"
#include "engine/scene/scene.h"
#include "platform/device/screen.h"
#include "platform/device/system_info.h"
#include "presentation/render/render_profile_manager.h"
#include "progression/character_manager.h"

namespace {

constexpr float DefaultMinFrameRate = 27;

// The constant arrives as text; when it does not parse as a number, DefaultMinFrameRate applies.
float LowPerformanceThreshold()
{
    const std::string value = Tables()->Constants->GetStringConstant("low_performance_min_frame_rate");
    return base::ParseFloat(value).value_or(DefaultMinFrameRate);
}

Ptr<Character> Hero()
{
    return CharacterManager::Instance()->SelectedCharacter();
}

int MightOf(const Ptr<Character>& character)
{
    return GameplayUtility::CalculateActorMight(character, character->Evolution);
}

/// The fields that the reports of a battle's start and of its result share.
template<class Info>
Info DescribeBattle(const BattleManager& battle)
{
    // The hero is the character selected at the moment of reporting, not one looked up among the
    // battle's actors, so a selection must exist by then. Info can be any type that has all the
    // fields assigned below.
    const Ptr<Character> hero = Hero();
    Info info;
    info.battle_type = battle.GetBattleType();
    info.battle_target = battle.GetBattleTarget();
    info.c_character = hero->ID;
    info.c_character_might = MightOf(hero);
    info.c_character_level = hero->Level;
    info.c_character_gems = hero->GetTotalEquippedGemsAsCommon();
    info.c_loadout = hero->Selected;
    info.c_campaign_energy = ClientManager::Instance()->UserStat()->PVE().EnergyLeft();
    return info;
}

// Fills only what ability and companion events have in common; the caller adds its own fields
// before sending.
BattleStatsInfo DescribeWave(std::string statType, int wave)
{
    BattleStatsInfo info;
    info.battle_stat_type = std::move(statType);
    info.c_character = Hero()->ID;
    info.c_wave_number = wave;
    return info;
}

}  // namespace

// The event check comes first, so an event battle is reported as one whatever its fight type. In
// the default case "fte" needs both the setup flag and a tutorial battle; everything else there
// becomes "campaign".
std::string BattleManager::GetBattleType() const
{
    if (IsEventBattle())
        return "rainbow_road";

    switch (GetFightType()) {
    case FightType::TYPE_PVP:
        return "pvp";
    case FightType::TYPE_PVP_ASYNC:
        return "pvp-asynch";
    case FightType::TYPE_PVP_TRAINING:
        return "friendly";
    default:
        return Setup::FTEEnabled && InTutorialBattle() ? "fte" : "campaign";
    }
}

// Tests in the same order as GetBattleType, so type and target agree for event battles. Event wave
// 4 gives "rainbow_road_4", a PVP battle gives the active scene's name, and a battle without a
// campaign gives "NA".
std::string BattleManager::GetBattleTarget() const
{
    if (IsEventBattle())
        return "rainbow_road_" + std::to_string(_config->ModeData->CurrentEventBattleWave);
    if (IsPVP())
        return engine::Scene::Active()->Name();
    return _config->Campaign ? _config->Campaign->ID : "NA";
}

// Feeds two tallies with different lifetimes: click totals for the battle and a log per ability
// for the wave. An ability with both activation types counts only as innate, and one with neither
// still enters the wave log.
void BattleManager::CountAbilityUse(const Ref<AbilityController>& ability)
{
    if (HasActivation(ability, GameplayCommon::ActivationTypes::INNATE))
        ++battleStats.innate_ability_clicks;
    else if (HasActivation(ability, GameplayCommon::ActivationTypes::ACTIVE))
        ++battleStats.other_ability_clicks;
    if (ability)
        battleWaveStats.LogAbilityUsed(ability->AbilityBase());
}

// Must run at the start of each wave, since RecordWave subtracts these two values from the current
// ones.
void BattleManager::StartFrameCounter()
{
    _waveStartFrame = engine::Time::FrameCount();
    _waveStartTime = engine::Time::Real();
}

// Call this while CurrentWaveIndex still names the finished wave, because the events carry that
// index. The reset has to stay last: the ability report reads battleWaveStats, and clearing it
// earlier would leave nothing to send.
void BattleManager::RecordWave()
{
    const float seconds = engine::Time::Real() - _waveStartTime;
    // 900 frames in 30 seconds add a rate of 30. A wave with no elapsed time adds no entry, which
    // avoids a division by zero.
    if (seconds > 0)
        _waveFrameRates.Add(static_cast<float>(engine::Time::FrameCount() - _waveStartFrame) / seconds);

    ReportBattleInteractionAnalytics("waveClear", CurrentWaveIndex);
    ReportBattleAbilityStatsAnalytics(CurrentWaveIndex);
    if (IsPVP())
        ReportBattleCompanionStatsAnalytics(CurrentWaveIndex);
    battleWaveStats.Reset();
}

// Without a campaign, str_2 keeps its default value.
void BattleManager::ReportLevelLoaded() const
{
    RedshiftAnalytics record{.eventType = "loadedlevel", .str_1 = _config->LevelID};
    if (_config->Campaign)
        record.str_2 = _config->Campaign->ID;
    TelemetryManager::Send(record);
}

// Sends only if the average lies strictly below the threshold: with 27, an average of 27 sends
// nothing and 26.5 does. _averageFrameRate must therefore be set before the call.
void BattleManager::ReportLowPerformance() const
{
    if (_averageFrameRate >= LowPerformanceThreshold() || !ClientManager::Instance())
        return;

    using platform::SystemInfo;
    const Ref<RenderProfileManager> profiles = RenderProfileManager::Instance();
    // num_2 is the pixel count of the screen, so 1920 by 1080 gives 2073600.
    ClientManager::Instance()->SendAnalytics({
        .eventType = "low_performance_warning",
        .str_1 = SystemInfo::GraphicsDeviceName(),
        .str_2 = SystemInfo::DeviceModel(),
        .str_3 = SystemInfo::ProcessorType(),
        .str_4 = SystemInfo::OperatingSystem(),
        .str_5 = profiles && profiles->ServerProfile ? profiles->ServerProfile->_id : "unavailable",
        .str_6 = _config->LevelID,
        .num_1 = base::ToInt(static_cast<double>(_averageFrameRate)),
        .num_2 = platform::Screen::Width() * platform::Screen::Height(),
        .num_3 = SystemInfo::MemoryMegabytes(),
    });
}

// Also holds reports back while LoadingPrevGameData is set, even if the server may be called.
bool BattleManager::ShouldReport() const
{
    return Setup::ShouldCallServer() && !LoadingPrevGameData;
}

void BattleManager::ReportBattleStartAnalytics() const
{
    if (ShouldReport())
        AnalyticsManager::ReportBattleStartEvent(DescribeBattle<BattleStartInfo>(*this));
}

// The meaning of val depends on the action; for "waveClear", RecordWave passes the wave index. The
// time is the battle's length so far as an integer, not the wave's.
void BattleManager::ReportBattleInteractionAnalytics(const std::string& action, int val) const
{
    if (!ShouldReport())
        return;

    BattleInteractionInfo info;
    info.battle_type = GetBattleType();
    info.battle_target = GetBattleTarget();
    info.action = action;
    info.interaction_value = val;
    info.interaction_time = base::ToInt(static_cast<double>(_battleLength));
    info.c_character = Hero()->ID;
    AnalyticsManager::ReportBattleInteractionEvent(info);
}

// Sends one event per ability logged in the current wave, so a wave without entries sends none.
void BattleManager::ReportBattleAbilityStatsAnalytics(int wave) const
{
    if (!ShouldReport())
        return;

    for (const auto& [ability, counter] : battleWaveStats.abilityInfo) {
        BattleStatsInfo info = DescribeWave("ability", wave);
        info.c_ability_id = ability->Id;
        info.c_ability_level = ability->Level;
        info.c_ability_times_used = counter.abilityUsed;
        info.c_ability_times_drawn = counter.abilityDraw;
        AnalyticsManager::ReportBattleStatsEvent(info);
    }
}

// Covers the player's own companions only, with one event each. There is no check for death, so a
// fallen companion still in the pool is reported too.
void BattleManager::ReportBattleCompanionStatsAnalytics(int wave) const
{
    if (!ShouldReport())
        return;

    for (const Ref<ActorController>& actor : Pool()) {
        if (actor->OwnerID != PLAYER_TAG || !actor->IsCompanion())
            continue;
        const Ptr<Character> companion = actor->CharacterBase();
        BattleStatsInfo info = DescribeWave("companion", wave);
        info.c_companion = companion->ID;
        info.c_companion_level = companion->Level;
        info.c_companion_might = MightOf(companion);
        AnalyticsManager::ReportBattleStatsEvent(info);
    }
}

// Reads _victory, _battleLength and _averageFrameRate as they stand, so they must be final before
// this call.
void BattleManager::ReportBattleResultAnalytics(int stars) const
{
    if (!ShouldReport())
        return;

    auto info = DescribeBattle<BattleResultInfo>(*this);
    info.result_value = stars;
    info.result_is_win = _victory;
    info.result_duration = base::ToInt(static_cast<double>(_battleLength));
    info.c_waves_cleared = _config->WaveCount;  // Despite its name, also after a defeat.
    // These counters span all waves, because RecordWave resets only battleWaveStats.
    info.c_innate_abilities_used = battleStats.innate_ability_clicks;
    info.c_other_abilities_used = battleStats.other_ability_clicks;
    info.c_revives_used = battleStats.total_revives_used;
    info.c_mana_used = battleStats.total_mana_used;
    info.c_energy_gained = battleStats.total_special_gained;
    info.c_average_framerate = _averageFrameRate;
    // Turns the slot into a flag: slot 0 reports 1 and slot 1 reports 0.
    info.c_player_went_first = 1 - _config->slot;
    AnalyticsManager::ReportBattleResultsEvent(info);
}
