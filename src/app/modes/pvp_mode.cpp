/*
 * Loads the arena's scene, asks the server for the player's arena data, and opens the lobby window
 * only if that succeeds. After an error the tutorial, the change of hero and the lobby are all
 * skipped, and unless the error is fatal the hub is loaded instead. When the lobby does open, the
 * hero selected until then is kept in `_prevSelectedChar`, for `OnUnload` to select again.
 */
#include "app/modes/pvp_mode.h"

#include "app/modes/main_mode_config.h"
#include "app/setup.h"
#include "base/type.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/heroes/character.h"
#include "client/services/user_service.h"
#include "core/game_events_manager.h"
#include "platform/storage/preferences.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/arena/pvp_main_controller.h"

namespace CM = ConstantsManager::CM;

REGISTER_TYPE(PVPMode);

void PVPMode::SelectMatchHero()
{
    if (platform::Preferences::HasKey(KEY_PLAYER_PREFS_PVP_SELECTED_CHARACTER)) {
        CharacterManager::Instance()->SelectCharacterById(
            platform::Preferences::GetString(KEY_PLAYER_PREFS_PVP_SELECTED_CHARACTER));
    }
}

Routine PVPMode::OnLoad()
{
    _config = ConfigAs<Config>();
    co_await LoadScene("PvP_Page_merged_Bundle/PvP_Page_merged");
    _pvpChestCam = UIManager::LoadPrefab(CM::PVP_CHEST_CAM_TEMPLATE);
    ITopBar::CloseCurrent();

    // Three states: empty while the request runs, then true or false. The loop below waits for a
    // value of either kind, so a failed request ends the wait too.
    const auto hasSeason = std::make_shared<std::optional<bool>>();
    ClientManager::Instance()->UserService()->GetPvpInfo(
        [hasSeason](Ptr<ResponseError> error) { *hasSeason = !error; });
    while (!hasSeason->has_value())
        co_await NextFrame();
    if (!**hasSeason) {
        // The alert of a fatal error leads to the title screen.
        if (!ClientErrorManager::FatalErrorActive)
            GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainModeConfig>(), {}, true);
        co_return;
    }

    // Must be read before `SelectMatchHero`, which may replace the selection; afterwards the hero
    // to go back to would be lost.
    _prevSelectedChar = CharacterManager::Instance()->SelectedCharacter()->ID;
    SelectMatchHero();
    StartTutorial();

    const auto lobby = WindowsManager::Open<UI::PVPMainController>(CM::PVP_MAIN_SCREEN_TEMPLATE, UILayer::SCREEN);
    lobby->Init(_config);
    lobby->RefreshChests();
}

void PVPMode::StartTutorial() const
{
    if (!Setup::FTEEnabled)
        return;
    // The lessons after the first match hang on its outcome: they are contextual.
    FtueManager::StartNextFTE(_config->FTE_ID);
    // Any chest counts, however old, since the inventory is asked and not the last match.
    if (InventoryManager::Instance()->GetAnyQuantity("pvp_chest") > 0)
        GameEventsManager::Instance()->BroadcastMessage("FTE_HAS_REWARDCHEST");
}

Routine PVPMode::OnUnload()
{
    CharacterManager::Instance()->SelectCharacterById(_prevSelectedChar);
    Destroy(_pvpChestCam);
    CloseLayers({UILayer::POPUP, UILayer::SCREEN});
    co_await NextFrame();
}
