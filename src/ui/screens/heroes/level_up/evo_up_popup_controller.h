#pragma once

#include "ui/battle/rewards/level_up_stats_display_controller.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

/// Counts up what an evolution did for a hero, beside the evolved figure.
class EvoUpPopupController : public WindowController {
public:
    static void Describe(base::Type<EvoUpPopupController>& type);

    /// `level` is the number of the new evolution.
    void Init(int level, const Ptr<Character>& oldCharacter, const Ptr<Character>& newCharacter, Action onClose);
    void OnClickClose();

    Ref<engine::Text> Name;
    Ref<engine::Text> Level;
    Ref<LevelUpStatsDisplayController> Stats;
    Ref<LevelUpStatWidgetController> Might;
    Color Row1Color;
    Color Row2Color;

private:
    /// Leaves out the base's, since the camera must go on showing the hero.
    void OnStarted() override { StartRoutine(CountUp()); }

    Routine CountUp();

    Action _onClose;
};

}  // namespace UI

using UI::EvoUpPopupController;
