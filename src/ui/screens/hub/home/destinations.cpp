/*
 * Turns a wish to go somewhere into a mode switch or a popup. The functions that change mode build
 * a config and hand it to `GameModeManager`, in several cases through `Visit`, which first notes
 * the mode being left. The `Open` functions leave the mode alone and put a window on the popup
 * layer. `GoToQuests` does both: a routine waits for the switch to finish before it opens the
 * book's menu.
 */
#include "ui/screens/hub/home/destinations.h"

#include "app/modes/book_mode_config.h"
#include "app/modes/character_management_mode_config.h"
#include "app/modes/guild_mode_config.h"
#include "app/modes/main_mode_config.h"
#include "client/data/constants/template_paths.h"
#include "core/main_thread_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI::Destinations {

namespace CM = ConstantsManager::CM;

namespace {

void Visit(
    GameModeType mode, const Ptr<BaseModeConfig>& config, std::function<void()> onFadedOut = {}, bool force = false)
{
    // Has to come before `SetMode`, as it reads the manager's current mode, which the switch
    // replaces.
    RememberWayBack(config);
    GameModeManager::Instance()->SetMode(mode, config, std::move(onFadedOut), force);
}

/// The hub closes its popups as it goes, so the book's menu waits until the book has come. It stays shut while the
/// guide leads through the book, and when the player has gone on elsewhere by then.
Routine OpenBookOfRecordsOver(Ptr<BookModeConfig> book)
{
    // The config's address identifies the visit: a second trip to the book through `GoToQuests`
    // has a config of its own and does not match.
    const auto isThisVisit = [book] {
        const Ref<GameModeManager> modes = GameModeManager::Instance();
        return modes && modes->CurrentModeData.Get() == book.Get();
    };
    // The switch itself begins just after the screen is covered.
    co_await NextFrame();
    // Ends when the switch is done or when another config has taken over, hence the second check
    // below.
    co_await While([&] { return isThisVisit() && GameModeManager::Instance()->IsBusy(); });
    if (isThisVisit() && QEL::FTE::FtueManager::ShowPopups())
        OpenBookOfRecords();
}

}  // namespace

bool InHub()
{
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    return modes && modes->CurrentModeType == GameModeType::MainMode;
}

void TellMode(std::string_view message, const base::Value& argument)
{
    if (const Ref<SceneObject> mode = GameModeManager::Instance()->GameModeObject())
        mode->SendMessage(message, argument);
}

void RememberWayBack(const Ptr<BaseModeConfig>& config)
{
    config->PrevModeType = GameModeManager::Instance()->CurrentModeType;
    config->PrevModeData = GameModeManager::Instance()->CurrentModeData;
}

void GoToHub()
{
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainModeConfig>());
}

void GoToGacha()
{
    const auto config = New<MainModeConfig>();
    config->OpenGacha = true;
    Visit(GameModeType::MainMode, config);
}

void GoToHeroes(std::function<void()> onFadedOut)
{
    Visit(GameModeType::CharacterManagementMode, New<CharacterManagementModeConfig>(), std::move(onFadedOut));
}

Ptr<BookModeConfig> LoadoutConfig()
{
    const bool wide = WindowsManager::Instance()->GetScreenRatio() == ScreenRatio::RATIO_16_9;
    const auto config = New<BookModeConfig>();
    // Any ratio other than 16:9 gets the 4:3 template.
    config->HudPrefab = wide ? CM::ABILITY_LOADOUT_TEMPLATE : CM::ABILITY_LOADOUT_TEMPLATE_4_3;
    return config;
}

void GoToLoadout(std::function<void()> onFadedOut)
{
    // Forced, so that the switch also goes through when the book is already the current mode.
    Visit(GameModeType::BookMode, LoadoutConfig(), std::move(onFadedOut), true);
}

void GoToQuests()
{
    const auto config = New<BookModeConfig>();
    config->HudPrefab = CM::QUEST_HUD_TEMPLATE;
    config->CamClip = "s_frontend_zanth_book_no_tray";
    config->FTE_ID = "fte_quests";
    // The lambda and then the routine hold the config, so it outlives this call and its address
    // can still be compared after the waits.
    Visit(GameModeType::BookMode, config,
        [config] { MainThreadManager::Instance()->StartRoutine(OpenBookOfRecordsOver(config)); });
}

void GoToGuilds()
{
    Visit(GameModeType::GuildMode, New<GuildModeConfig>());
}

void GoToStore(StoreFilter filter, std::function<void()> onFadedOut)
{
    const auto config = New<MainModeConfig>();
    config->WindowToLoad = CM::STORE_SCREEN_TEMPLATE;
    config->StoreFilter = filter;
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, config, std::move(onFadedOut));
}

void OpenStore()
{
    WindowsManager::Open(CM::STORE_SCREEN_TEMPLATE, UILayer::POPUP);
}

void OpenGemCrafting()
{
    WindowsManager::Open(CM::GEM_CRAFTING_TEMPLATE, UILayer::POPUP);
}

void OpenMailbox()
{
    WindowsManager::Open(CM::MAILBOX_TEMPLATE, UILayer::POPUP);
}

void OpenInventory()
{
    WindowsManager::Open(CM::INVENTORY_TEMPLATE, UILayer::POPUP);
}

void OpenBookOfRecords()
{
    WindowsManager::Open(CM::BOOK_OF_RECORDS_TEMPLATE, UILayer::POPUP);
}

}  // namespace UI::Destinations
