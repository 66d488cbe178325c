#pragma once

#include "base/list.h"
#include "base/ref.h"

namespace QEL::Events {

class BackButtonEventController;

/// Hands the back key to the newest back button. When the hub has none, it offers to quit the game.
class BackButtonEventManager : public base::Object {
public:
    /// It listens from its first use on.
    static Ref<BackButtonEventManager> Instance();

    /// A button that is registered already keeps its place.
    void RegisterBackButton(const Ref<BackButtonEventController>& controller) { _backButtons.AddUnique(controller); }
    void UnregisterBackButton(const Ref<BackButtonEventController>& controller) { _backButtons.Remove(controller); }
    /// Whether a back button would take the next press of the back key.
    bool HasBackButton() const
    {
        return _backButtons.Any([](const auto& button) { return bool(button); });
    }

private:
    void OnBackButtonPressed();
    static void OnConfirmQuit();

    List<Ref<BackButtonEventController>> _backButtons;
};

}  // namespace QEL::Events

using QEL::Events::BackButtonEventManager;
