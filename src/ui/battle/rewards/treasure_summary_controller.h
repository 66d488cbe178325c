#pragma once

#include "ui/battle/rewards/reward_card_list.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

/// Lists all the rewards of one opening, and waits for the player to go on.
class TreasureSummaryController : public WindowController {
public:
    using TreasureConfig = ::TreasureConfig;

    static void Describe(base::Type<TreasureSummaryController>& type);

    /// `onContinue` runs exactly once, even when the window is swept away.
    void Init(List<Ptr<TreasureConfig>> droplist, Action onContinue);
    void OnClickContinue();

private:
    void OnDestroyed() override;

    void Continue();

    Ref<engine::Text> _Title;
    Ref<ScrollView> _ScrollView;
    Action _onContinue;
    Ptr<RewardCardList> _cards;
};

}  // namespace UI

using UI::TreasureSummaryController;
