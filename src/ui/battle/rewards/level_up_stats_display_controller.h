#pragma once

#include "client/data/model/heroes/character.h"
#include "ui/battle/rewards/level_up_stat_widget_controller.h"

namespace UI {

/// A hero's six statistics before and after a change, which count up row by row.
class LevelUpStatsDisplayController : public Component {
public:
    struct StatConfig {
        int OldStat = 0;
        int NewStat = 0;
        Ref<LevelUpStatWidgetController> Controller;
    };

    static void Describe(base::Type<LevelUpStatsDisplayController>& type);

    void SetStats(const List<Ptr<StatInfo>>& stats, int level, int newLevel, Color row1, Color row2);
    /// For an evolution, which gives the hero other statistics.
    void SetEvoStats(
        const Ptr<Character>& oldChar, const Ptr<Character>& newChar, int level, int newLevel, Color row1, Color row2);
    void PlayStatsAnimation(std::function<void()> onComplete, bool playSound);

    Ref<SceneObject> StatsGroup;

private:
    void SetRows(const List<Ptr<StatInfo>>& oldStats, const List<Ptr<StatInfo>>& newStats, int level, int newLevel,
        Color row1, Color row2);
    Routine CountRows(std::function<void()> onComplete, bool playSound);

    List<StatConfig> _statConfigs;
};

}  // namespace UI

using UI::LevelUpStatsDisplayController;
