/*
 * Builds one row per statistic and then plays the rows in order. SetStats and SetEvoStats both go
 * through SetRows, which fills _statConfigs, and PlayStatsAnimation starts a routine that walks
 * this list. The rows must therefore be set before they are played; with none, the routine goes
 * straight to its closing sound and callback.
 */
#include "ui/battle/rewards/level_up_stats_display_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

void LevelUpStatsDisplayController::Describe(base::Type<LevelUpStatsDisplayController>& type)
{
    type.Base<Component>().Field("StatsGroup", &LevelUpStatsDisplayController::StatsGroup);
}

void LevelUpStatsDisplayController::SetStats(
    const List<Ptr<StatInfo>>& stats, int level, int newLevel, Color row1, Color row2)
{
    SetRows(stats, stats, level, newLevel, row1, row2);
}

void LevelUpStatsDisplayController::SetEvoStats(
    const Ptr<Character>& oldChar, const Ptr<Character>& newChar, int level, int newLevel, Color row1, Color row2)
{
    SetRows(oldChar->GetStatData()->GetStatInfoList(), newChar->GetStatData()->GetStatInfoList(), level, newLevel, row1,
        row2);
}

// Old and new values are paired by index, so oldStats needs the same order as newStats and at
// least as many entries.
void LevelUpStatsDisplayController::SetRows(const List<Ptr<StatInfo>>& oldStats, const List<Ptr<StatInfo>>& newStats,
    int level, int newLevel, Color row1, Color row2)
{
    // A running CountRows iterates over _statConfigs and uses its widgets, so it must stop before
    // both are cleared.
    StopAllRoutines();
    StatsGroup->DestroyChildren();
    _statConfigs.Clear();
    for (int i = 0; i < newStats.Count(); ++i) {
        const StatConfig stat{oldStats[i]->Growth(level), newStats[i]->Growth(newLevel),
            UIManager::Create<LevelUpStatWidgetController>(
                ConstantsManager::CM::STAT_WIDGET_DELTA_TEMPLATE, StatsGroup)};
        // Colours alternate from the first row: indices 0, 2 and 4 take row1, and 1, 3 and 5 take
        // row2.
        stat.Controller->Set(*newStats[i], stat.OldStat, stat.NewStat, true, i % 2 == 0 ? row1 : row2);
        _statConfigs.Add(stat);
    }
}

void LevelUpStatsDisplayController::PlayStatsAnimation(std::function<void()> onComplete, bool playSound)
{
    StartRoutine(CountRows(std::move(onComplete), playSound));
}

Routine LevelUpStatsDisplayController::CountRows(std::function<void()> onComplete, bool playSound)
{
    for (const StatConfig& stat : _statConfigs) {
        // An unchanged row loses its markers but still takes its turn in the sequence, with its
        // sound and its wait.
        if (stat.OldStat == stat.NewStat)
            stat.Controller->HideChangeMarkers();
        if (playSound)
            AudioManager::PlaySound("ui_fx_stat_tick");
        co_await stat.Controller->FlashAndCount();
    }

    if (playSound)
        AudioManager::PlaySound("ui_fx_might_flash");
    // The callback is optional, and calling an empty std::function would throw.
    if (onComplete)
        onComplete();
}

}  // namespace UI
