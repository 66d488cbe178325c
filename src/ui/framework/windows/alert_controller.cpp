/*
 * Fills the window from a `Config` and sees to it that `Unanswered` runs at most once. `SetUp`
 * wraps each action so that running it first drops the stored `Unanswered`. If that is still
 * stored when a new `SetUp` replaces the configuration or the window is destroyed, it is taken out
 * and run then.
 */
#include "ui/framework/windows/alert_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/scene/frame.h"
#include "engine/scene/guarded.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"

namespace QEL::Stavik::UI {

void AlertController::Describe(base::Type<AlertController>& type)
{
    type.Base<WindowController>()
        .OptionalField("CloseButton", &AlertController::CloseButton)
        .Field("Title", &AlertController::Title)
        .Field("Message", &AlertController::Message)
        .OptionalField("ThirdContainer", &AlertController::ThirdContainer);
}

void AlertController::SetUp(const Alert::Config& config)
{
    _lasting = config.Lasting;
    _answered = false;
    _message = config.Message;
    _messageKey = config.MessageKey;
    Title->SetText(config.Title);
    Message->SetText(config.Message);

    const bool hasActions = !config.WindowActions.IsEmpty();
    // Without actions the given labels are ignored and the first button alone shows, as
    // "Continue".
    ShowButtons(hasActions ? config.ButtonInfo : List<std::string>{Localize("ID_BUTTON_CONTINUE")});
    // Exactly two actions leave the third button's holder without a use, so it is hidden to free
    // its room.
    if (ThirdContainer)
        ThirdContainer->SetActive(config.WindowActions.Count() != 2);
    if (CloseButton)
        ShowCloseButton(config.ShowClose);

    // Taken out now but run last, when the new configuration is fully in place. It may itself show
    // an alert in this window, which the rest of this call would otherwise overwrite.
    const Alert::Action taken = std::exchange(_unanswered, config.Unanswered);
    SetUpActions(config.WindowActions.Map([this](const Alert::Action& action) -> Alert::Action {
        return [this, action] {
            // Both fields are set before the action runs, because the action may close this window
            // or set it up anew.
            _unanswered = nullptr;
            _answered = true;
            if (action)
                action();
        };
    }));
    if (taken)
        engine::Guarded("an alert's unanswered action", this, taken);
}

void AlertController::OnDestroyed()
{
    WindowController::OnDestroyed();
    // Its button is the only way on, so whatever took it away has left the player with none.
    if (_lasting && !_answered && !engine::IsQuitting())
        base::LogError("An alert that had the last word went unanswered: {}", _message);
    // What the game leaves as it quits needs no ending.
    if (const Alert::Action unanswered = std::exchange(_unanswered, nullptr); unanswered && !engine::IsQuitting())
        engine::Guarded("an alert's unanswered action", this, unanswered);
}

void AlertController::ShowButtons(const List<std::string>& labels)
{
    // With three buttons and two labels, buttons 0 and 1 are shown and labelled and button 2 is
    // hidden. Labels beyond the last button are not shown.
    for (int i = 0; i < ActionButtons.Count(); ++i) {
        const Ref<SceneObject> button = ActionButtons[i]->Object();
        button->SetActive(labels.HasIndex(i));
        if (labels.HasIndex(i))
            button->GetComponentInChildren<engine::Text>()->SetText(labels[i]);
    }
}

void AlertController::ShowCloseButton(bool show)
{
    // Switching it off first makes it the newest back button, also when this window was open already.
    CloseButton->SetActive(false);
    CloseButton->SetActive(show);
}

}  // namespace QEL::Stavik::UI
