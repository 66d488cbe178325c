/*
 * Loads the menu scene, refreshes the player's stats, and then has the screens controller on the
 * mode's object preload its prefabs and open. Loading ends when that controller reports back.
 */
#include "app/modes/fizz_chat_mode.h"

#include "base/type.h"
#include "client/client_manager.h"
#include "client/services/user_service.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/chat/fizz_main_controller.h"

REGISTER_TYPE(FizzChatMode);

Routine FizzChatMode::OnLoad()
{
    _config = ConfigAs<Config>();
    co_await LoadScene("MainMenu_Bundle/MainMenu");
    ITopBar::CloseCurrent();

    const Ref<FizzMainController> screens = GetComponent<FizzMainController>();
    // Without the controller the load ends here, with just the scene in place.
    if (!screens)
        co_return;

    // The rooms need the player's guild, but an error only means the guild's room may be missing.
    const auto statsDone = std::make_shared<bool>(false);
    ClientManager::Instance()->UserService()->GetUserStat([screens, statsDone](Ptr<ResponseError>) {
        // Checked again, because the mode may be gone when the answer arrives. The flag is set
        // either way, so an error cannot hold up the load.
        if (screens)
            screens->PreloadFizzPrefabs();
        *statsDone = true;
    });
    while (!*statsDone)
        co_await NextFrame();

    const auto opened = std::make_shared<bool>(false);
    screens->Init([opened] { *opened = true; });
    while (!*opened)
        co_await NextFrame();
}

Routine FizzChatMode::OnUnload()
{
    WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
    WindowsManager::Instance()->CloseAllWindows(UILayer::SCREEN);
    co_await NextFrame();
}
