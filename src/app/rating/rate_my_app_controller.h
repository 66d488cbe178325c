#pragma once

#include "ui/framework/windows/window_controller.h"

namespace UI {

/// Asks whether the player is having fun, and then for a rating or for feedback.
class RateMyAppController : public WindowController {
public:
    /// Hears true when the question is settled for good, and false when it is to be asked again later.
    using Progress = std::function<void(bool isComplete)>;

    static void Describe(base::Type<RateMyAppController>& type);

    void Init(Progress updateRMA, Action onRate, Action onFeedback);

    void OnHavingFunTrue() { ToggleScreen(_RateUsGroup); }
    void OnHavingFunFalse() { ToggleScreen(_FeedbackGroup); }
    /// Also what the close button and the back key do.
    void OnButtonLater() { Settle(false); }
    void OnButtonNever() { Settle(true); }
    void OnButtonRate() { Leave(_onRate); }
    void OnGiveFeedback() { Leave(_onFeedback); }

private:
    /// Shows the panel in place of the first question.
    void ToggleScreen(const Ref<SceneObject>& panel);
    void Settle(bool isComplete);
    void Leave(const Action& action);

    Ref<SceneObject> _MainGroup;
    Ref<SceneObject> _RateUsGroup;
    Ref<SceneObject> _FeedbackGroup;
    Progress _updateRMA;
    Action _onRate;
    Action _onFeedback;
};

}  // namespace UI
