#pragma once

#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/screens/campaign/daily_login/login_bonus_cell_controller.h"

namespace UI {

/// Lists every login bonus, and scrolls to the current one.
class LoginBonusRewardsPopupController : public WindowController, public IScrollViewDelegate {
public:
    static void Describe(base::Type<LoginBonusRewardsPopupController>& type);

    /// Whether today's reward has been collected.
    void Init(bool claimed) { _claimed = claimed; }

    int CellCount() override { return _cellConfigs.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

private:
    /// It appears without an intro.
    void OnCreated() override { _RewardsScrollView->SetDelegate(this); }
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Keeps a drag that ends over a card from opening it.
    void OnDragging(bool dragging);

    Ref<ScrollView> _RewardsScrollView;
    List<LoginBonusCellController::Config> _cellConfigs;
    List<Ref<LoginBonusCellController>> _cells;
    bool _claimed = false;
};

}  // namespace UI

using UI::LoginBonusRewardsPopupController;
