/*
 * Rebuilds the rows of statistics: for each entry it works out the value, the delta and the
 * starting number, then hands them to a new `StatWidgetController`.
 */
#include "ui/screens/heroes/stats/stats_display_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/heroes/stats/stat_widget_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void StatsDisplayController::Describe(base::Type<StatsDisplayController>& type)
{
    type.Base<Component>()
        .Field("StatsGroup", &StatsDisplayController::StatsGroup)
        .Field("Row1", &StatsDisplayController::Row1)
        .Field("Row2", &StatsDisplayController::Row2);
}

void StatsDisplayController::SetStats(int level, const List<Ptr<StatInfo>>& stats, const Ptr<Character>& chr,
    const List<Ptr<GemData>>& gems, int nextLevel, int rarity, bool animate)
{
    StatsGroup->DestroyChildren();
    for (int i = 0; i < stats.Count(); ++i) {
        const Ptr<StatInfo>& stat = stats[i];
        StatWidgetController::Options options{.Animate = animate, .RowColor = i % 2 == 0 ? Row1 : Row2};
        // At level 1 there is no level before, so `PreviousValue` stays 0 and the count starts
        // there.
        if (animate && level > 1)
            options.PreviousValue = stat->Growth(level - 1, rarity);

        const int value = stat->Growth(level, rarity);
        // With growth 130 at `level` and 142 at `nextLevel`, the delta is 12.
        int delta = nextLevel != 0 ? stat->Growth(nextLevel, rarity) - value : 0;
        // A hero's gem bonus replaces the delta from `nextLevel`, whatever that was. The ID must
        // name a `StatDataType`, as the parsed result is taken without a check.
        if (chr) {
            delta = Character::GetGemValueByStatDataType(base::ParseEnum<StatDataType>(stat->ID).value(), gems);
            options.DeltaFormat = CM::INLINE_GEM_DELTA_FORMAT;
        }
        UIManager::Create<StatWidgetController>(CM::STAT_WIDGET_TEMPLATE, StatsGroup)->Set(stat, value, delta, options);
    }
}

}  // namespace UI
