/*
 * Loads the menu scene, refreshes the player's stats, and then lets the guild controller on the
 * mode's object preload its prefabs and open a screen. The two waits run in sequence, so the
 * screen is chosen from the refreshed data.
 */
#include "app/modes/guild_mode.h"

#include "base/type.h"
#include "client/client_manager.h"
#include "client/services/user_service.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/guilds/guild_main_controller.h"

REGISTER_TYPE(GuildMode);

Routine GuildMode::OnLoad()
{
    _config = ConfigAs<Config>();
    co_await LoadScene("MainMenu_Bundle/MainMenu");
    ITopBar::CloseCurrent();

    const Ref<UI::GuildMainController> screens = GetComponent<UI::GuildMainController>();
    // Without the controller there is nothing to open, and the load ends with the bare scene.
    if (!screens)
        co_return;

    // The guild may have changed while the player was away, and with it the screen to open.
    const auto fetched = std::make_shared<bool>(false);
    // The error is ignored: the flag is set in any case, and the screens then work with the data
    // already held.
    ClientManager::Instance()->UserService()->GetUserStat([screens, fetched](Ptr<ResponseError>) {
        if (screens)
            screens->PreloadGuildsPrefabs();
        *fetched = true;
    });
    co_await Until([&] { return *fetched; });

    const auto shown = std::make_shared<bool>(false);
    screens->Init([shown] { *shown = true; });
    co_await Until([&] { return *shown; });
}

Routine GuildMode::OnUnload()
{
    WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
    WindowsManager::Instance()->CloseAllWindows(UILayer::SCREEN);
    co_await NextFrame();
}
