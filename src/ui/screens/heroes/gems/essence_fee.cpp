/*
 * Compares the player's soft currency with a cost and runs the action if it suffices, equality
 * included; otherwise the upsell popup takes the action over.
 */
#include "ui/screens/heroes/gems/essence_fee.h"

#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "ui/screens/hub/store/upsell_popup_controller.h"

namespace UI {

void WithEssence(int cost, std::function<void()> action)
{
    if (CurrentPlayer::Stat()->SoftCurrency >= cost)
        action();
    else
        UpsellPopupController::Open()->Init(UpsellState::UseOtherCurrency, false, cost, std::move(action));
}

}  // namespace UI
