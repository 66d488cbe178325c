/*
 * Receives presses of the back key as a game event and passes them to the last button in its list,
 * or asks whether to quit if the list is empty in the hub. Elsewhere, a press without a button
 * does nothing.
 */
#include "ui/framework/back_key/back_button_event_manager.h"

#include "app/modes/game_mode_manager.h"
#include "client/data/localization/localize.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/scene/frame.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/back_key/back_button_event_controller.h"
#include "ui/framework/windows/alert.h"

namespace QEL::Events {
namespace {

Ptr<BackButtonEventManager> _instance;

// The static pointer would otherwise hold the manager until the program's statics are destroyed.
const engine::ShutdownStep ForgetButtons{[] { _instance = nullptr; }};

bool IsInHub()
{
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    return modes && modes->CurrentModeType == GameModeManager::GameModeType::MainMode;
}

}  // namespace

Ref<BackButtonEventManager> BackButtonEventManager::Instance()
{
    if (!_instance) {
        _instance = New<BackButtonEventManager>();
        GameEventsManager::Instance()->RegisterListener(
            GameEventsConstants::BACK_BUTTON_PRESSED, _instance, &BackButtonEventManager::OnBackButtonPressed);
    }
    return _instance;
}

void BackButtonEventManager::OnBackButtonPressed()
{
    // During a tutorial the press is dropped, even if a button is registered.
    if (FtueManager::Instance()->InTutorial())
        return;

    // Entries whose button is gone must be removed first, or the last one could be empty and the
    // quit question would not be reached.
    _backButtons.RemoveAll([](const Ref<BackButtonEventController>& button) { return !button; });
    if (!_backButtons.IsEmpty()) {
        _backButtons.back()->OnBackButtonEvent();
    } else if (IsInHub()) {
        Alert::Show(Localize("ID_QUITGAME_TITLE"), Localize("ID_QUITGAME_MESSAGE"), Localize("ID_QUITGAME_QUIT"),
            OnConfirmQuit);
    }
}

void BackButtonEventManager::OnConfirmQuit()
{
    engine::Quit();
}

}  // namespace QEL::Events
