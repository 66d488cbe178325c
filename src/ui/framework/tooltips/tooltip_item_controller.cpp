/*
 * Fills one tooltip from its config and runs its button. `Init` stores the config and the callback
 * first, because the timer and the click handler read them later; the click then runs the action
 * and the callback in that order.
 */
#include "ui/framework/tooltips/tooltip_item_controller.h"

#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "engine/ui/text.h"
#include "ui/framework/tooltips/tooltip_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"

namespace QEL::Stavik::UI {

void TooltipItemController::Describe(base::Type<TooltipItemController>& type)
{
    type.Base<Component>()
        .Field("TooltipText", &TooltipItemController::TooltipText)
        .OptionalField("TooltipButton", &TooltipItemController::TooltipButton)
        .OptionalField("TootipButtonText", &TooltipItemController::TootipButtonText)
        .OptionalField("TooltipTimer", &TooltipItemController::TooltipTimer)
        .Method("OnClickButton", &TooltipItemController::OnClickButton);
}

void TooltipItemController::Init(TooltipItemConfig config, Delegate<> doneCallback)
{
    _config = std::move(config);
    _doneCallback = std::move(doneCallback);
    if (!_config.ItemText.empty())
        TooltipText->SetText(_config.ItemText);
    if (!_config.ButtonText.empty() && TootipButtonText)
        TootipButtonText->SetText(_config.ButtonText);
    InitTimer();
}

void TooltipItemController::InitTimer()
{
    if (!TooltipTimer || _config.TimerID != TooltipManager::TIMER_ID_ENERGY)
        return;
    // A wait of 90 at server time 1000 counts down to 1090. The timer gets this same method as its
    // callback, so each call asks for a fresh wait, and the label shows the text below once none
    // is left.
    const double wait = CurrentPlayer::Stat()->PVE().GetTimeForNextEnergyPoint();
    if (wait > 0)
        TooltipTimer->Init(CurrentPlayer::ServerTime() + wait, {this, &TooltipItemController::InitTimer}, false);
    else
        TooltipTimer->TimeLabel->SetText(Localize("ID_9_5_3_UPSELL_MAX_ENERGY_HEADER"));
}

void TooltipItemController::OnClickButton()
{
    // A button without an action does nothing: the callback is not reached either.
    if (!_config.ButtonAction)
        return;
    _config.ButtonAction();
    _doneCallback();
}

}  // namespace QEL::Stavik::UI
