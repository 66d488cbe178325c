/*
 * Loads the hero stage, then joins two parts on it: a controller added to this mode, which drives
 * the hero's figure, and the screen prefab, which the player uses. Loading waits until the screen
 * reports ready, and only then are tutorials tried. Both fades go through one helper that obeys
 * the config's fader setting.
 */
#include "app/modes/character_management_mode.h"

#include "app/modes/character_management_mode_controller.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "core/game_events_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/management/character_management_controller.h"

REGISTER_TYPE(CharacterManagementMode);

Routine CharacterManagementMode::OnLoad()
{
    const Ptr<Config> config = ConfigAs<Config>();
    co_await LoadScene("Character_Screen_merged_Bundle/Character_Screen_merged");
    ITopBar::CloseCurrent();

    _modeController = AddComponent<CharacterManagementModeController>();
    _hudScreen = UIManager::LoadPrefab(ConstantsManager::CM::CHARACTER_MANAGEMENT_TEMPLATE);
    WindowsManager::Instance()->AddToCanvas(_hudScreen, UILayer::SCREEN);
    const auto ready = std::make_shared<bool>();
    _modeController->Init(
        _hudScreen->GetComponent<CharacterManagementController>(), config, [ready] { *ready = true; });
    while (!*ready)
        co_await NextFrame();

    // Comes after the wait, so that a tutorial sequence starts on a screen that is already laid
    // out.
    FtueManager::StartNextFTE(config->FTE_ID);
    GameEventsManager::Instance()->BroadcastMessage("FTE_HEROES_ON_LOAD");
}

Routine CharacterManagementMode::OnUnload()
{
    // The screen was loaded by this mode and is destroyed by it, before the layers are swept.
    Destroy(_hudScreen);
    CloseLayers({UILayer::POPUP, UILayer::SCREEN});
    co_await NextFrame();
}

Routine CharacterManagementMode::Fade(Routine fade)
{
    if (ConfigAs<Config>()->UseFader)
        co_await std::move(fade);
    else
        co_await NextFrame();
}
