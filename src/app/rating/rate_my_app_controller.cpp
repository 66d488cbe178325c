/*
 * Runs a two-step question: the answer about having fun replaces the first panel with the rating
 * or the feedback panel, whose buttons end the window. The window stores nothing itself and
 * reports through the three callbacks given to Init, which must be set before a button is pressed
 * for the answer to reach anyone.
 */
#include "app/rating/rate_my_app_controller.h"

#include "base/type.h"

namespace UI {

void RateMyAppController::Describe(base::Type<RateMyAppController>& type)
{
    using Self = RateMyAppController;
    type.Base<WindowController>()
        .Field("MainGroup", &Self::_MainGroup)
        .Field("RateUsGroup", &Self::_RateUsGroup)
        .Field("FeedbackGroup", &Self::_FeedbackGroup)
        .Method("OnHavingFunTrue", &Self::OnHavingFunTrue)
        .Method("OnHavingFunFalse", &Self::OnHavingFunFalse)
        .Method("OnButtonLater", &Self::OnButtonLater)
        .Method("OnButtonNever", &Self::OnButtonNever)
        .Method("OnButtonRate", &Self::OnButtonRate)
        .Method("OnGiveFeedback", &Self::OnGiveFeedback);
}

void RateMyAppController::Init(Progress updateRMA, Action onRate, Action onFeedback)
{
    _updateRMA = std::move(updateRMA);
    _onRate = std::move(onRate);
    _onFeedback = std::move(onFeedback);
}

// Hides the first panel only, so it serves for the step away from the first question and not for
// switching between the other two.
void RateMyAppController::ToggleScreen(const Ref<SceneObject>& panel)
{
    _MainGroup->SetActive(false);
    panel->SetActive(true);
}

void RateMyAppController::Settle(bool isComplete)
{
    if (_updateRMA)
        _updateRMA(isComplete);
    Close();
}

// Does not call _updateRMA, so the action itself has to record that the question is settled, as
// RateMyAppUtil's two actions do.
void RateMyAppController::Leave(const Action& action)
{
    if (action)
        action();
    Close();
}

}  // namespace UI
