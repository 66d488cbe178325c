#pragma once

#include "base/list.h"
#include "ui/framework/windows/ui_layer.h"

#include <functional>
#include <string>

namespace QEL::Stavik::UI {

/// Tells or asks the player something, in a window with up to three buttons.
/// An alert that is still open on the same template gives its window to the new one, and its actions never run: only
/// its `Unanswered` does. An alert beneath the throbbers' layer waits while a busy sign would hide its words
/// (`ThrobberController::HidesWhatIsBeneath`), and shows as soon as that sign is gone.
class Alert {
public:
    using Action = std::function<void()>;

    /// Texts are shown as they are given, so localise them first.
    struct Config {
        std::string Title;
        std::string Message;
        /// The id that `Message` was localised from, when it was: code tells by it which alert stands, as the words
        /// on screen depend on the language and may be formatted.
        std::string MessageKey;
        /// Empty for the usual template.
        std::string PrefabName;
        /// Each runs after its button has closed the alert. Without any, there is one button, "Continue".
        List<Action> WindowActions;
        /// The buttons' labels.
        List<std::string> ButtonInfo;
        bool ShowClose = true;
        ::UILayer UILayer = ::UILayer::CRITICAL;
        /// The last word until its button is pressed, as after a fatal error: an alert that comes while it is open is
        /// not shown, so that it cannot take this one's window and leave its action unrun.
        bool Lasting = false;
        /// Runs once when the alert goes and none of `WindowActions` has run: another alert took its window, a lasting
        /// one kept it from showing, it had no template, or it was closed by its close control, a button without an
        /// action or a sweep of its layer. So what was begun for the question, a busy indicator above all, can end
        /// in every outcome.
        Action Unanswered;
    };

    static void Show(const Config& config);
    static void Show(std::string title, std::string message, List<std::string> buttons, List<Action> actions);
    static void Show(std::string title, std::string message, std::string button, Action action);

    /// A popup with only "Continue", from ids: `Alert::Tell("ID_GLOBAL_ERROR", error->message)`.
    static void Tell(std::string_view titleId, std::string_view messageId);
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::Alert;
