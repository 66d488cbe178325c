/*
 * Decides whether an alert waits, gives way or opens. The other overloads end in the one that
 * takes a `Config`, which picks the template, postpones the alert beneath a busy sign, yields to a
 * lasting alert on the same template, and otherwise opens the window and sets it up.
 */
#include "ui/framework/windows/alert.h"

#include "base/log.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "ui/framework/loading/throbber_controller.h"
#include "ui/framework/windows/alert_controller.h"

namespace QEL::Stavik::UI {

void Alert::Show(const Config& config)
{
    const std::string path
        = config.PrefabName.empty() ? ConstantsManager::CM::GENERIC_ALERT_TEMPLATE : config.PrefabName;
    // Beneath the busy sign the words could not be read, nor a button pressed: the alert waits until the sign goes.
    // One that comes meanwhile on the same template takes its place, as it would take its window.
    const auto windows = WindowsManager::Instance();
    if (const auto throbbers = windows ? windows->ThrobberControl() : nullptr) {
        // Done even when this alert can show at once, or an older one still waiting could later
        // take the window from it.
        throbbers->DropWaiting(path);
        // The lambda holds its own copy of `config`, as the caller's may be gone by then. The
        // later `Show` goes through all the checks again.
        if (config.UILayer < UILayer::LOADING && throbbers->HidesWhatIsBeneath())
            return throbbers->AfterTheSign(path, [config] { Show(config); }, config.Unanswered);
    }
    if (windows) {
        // Must come before the window is opened, since setting up the same window would replace
        // the lasting alert.
        const Ref<SceneObject> open = windows->FindOpenWindow(path);
        if (const auto alert = open ? open->GetComponent<AlertController>() : nullptr; alert && alert->IsLasting()) {
            base::LogInfo("Not telling the player \"{}\": another alert has the last word", config.Message);
            if (config.Unanswered)
                config.Unanswered();
            return;
        }
    }
    if (const auto alert = WindowsManager::Open<AlertController>(path, config.UILayer))
        alert->SetUp(config);
    else if (config.Unanswered)
        config.Unanswered();
}

void Alert::Show(std::string title, std::string message, List<std::string> buttons, List<Action> actions)
{
    Show({
        .Title = std::move(title),
        .Message = std::move(message),
        .WindowActions = std::move(actions),
        .ButtonInfo = std::move(buttons),
    });
}

void Alert::Show(std::string title, std::string message, std::string button, Action action)
{
    Show(std::move(title), std::move(message), List<std::string>{std::move(button)}, List<Action>{std::move(action)});
}

void Alert::Tell(std::string_view titleId, std::string_view messageId)
{
    // No actions are given, so the window shows its single "Continue" button.
    Show({.Title = Localize(titleId),
        .Message = Localize(messageId),
        .MessageKey = std::string(messageId),
        .UILayer = UILayer::POPUP});
}

}  // namespace QEL::Stavik::UI
