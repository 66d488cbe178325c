/*
 * Lists the login bonus rewards in a scroll view and moves to the current one. OnStarted turns
 * each table row into a cell config, and SetCell hands these to the cells as the view asks for
 * them. The claimed flag is read while the configs are built, so it must be set before the window
 * starts.
 */
#include "ui/screens/campaign/daily_login/login_bonus_rewards_popup_controller.h"

#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/consumables.h"
#include "client/data/model/account/user.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/login_rewards_data.h"

namespace UI {

void LoginBonusRewardsPopupController::Describe(base::Type<LoginBonusRewardsPopupController>& type)
{
    type.Base<WindowController>().Field("_RewardsScrollView", &LoginBonusRewardsPopupController::_RewardsScrollView);
}

void LoginBonusRewardsPopupController::OnStarted()
{
    WindowController::OnStarted();
    const auto table = Tables()->LoginBonusRewards;
    if (!table)
        return;

    const int days = ClientManager::Instance()->User()->TotalDailyLogins;
    const Ptr<LoginBonusRewardsData> current = table->GetCurrentBonusReward(days, _claimed);
    for (const Ptr<LoginBonusRewardsData>& row : table->Items) {
        const auto rewards = Consumables::GetRewardConsumables(row->Rewards);
        // A row without rewards still gets a config, which keeps cell indices equal to table
        // indices, as ScrollToIndex below relies on.
        _cellConfigs.Add({.Item = rewards.IsEmpty() ? nullptr : rewards[0],
            .CurrentDay = days,
            .RequiredDays = row->RequiredDays,
            .CurrentReward = row == current,
            .ShowClaim = days == row->RequiredDays && !_claimed});
    }
    _RewardsScrollView->SetDirty();
    if (current)
        _RewardsScrollView->ScrollToIndex(table->Items.IndexOf(current), false);
}

void LoginBonusRewardsPopupController::OnEnabled()
{
    _RewardsScrollView->IsDragging.Add(this, &LoginBonusRewardsPopupController::OnDragging);
}

void LoginBonusRewardsPopupController::OnDisabled()
{
    // The view may already be gone when the window is torn down.
    if (_RewardsScrollView)
        _RewardsScrollView->IsDragging.Remove(this, &LoginBonusRewardsPopupController::OnDragging);
}

void LoginBonusRewardsPopupController::OnDragging(bool dragging)
{
    // Input is off while a drag lasts, so dragging across a card does not also press it.
    for (const Ref<LoginBonusCellController>& cell : _cells)
        cell->ToggleInput(!dragging);
}

std::string LoginBonusRewardsPopupController::GetCellPath(int)
{
    return ConstantsManager::CM::DAILY_BONUS_REWARDS_WIDGET_TEMPLATE;
}

void LoginBonusRewardsPopupController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const auto bonus = cell->GetComponent<LoginBonusCellController>();
    // A cell can be handed over again for another index; AddUnique keeps it in the list once.
    _cells.AddUnique(bonus);
    bonus->Init(_cellConfigs[index], false);
}

}  // namespace UI
