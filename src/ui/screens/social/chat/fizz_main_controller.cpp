/*
 * Opens the chat window, and moves the game out of the chat mode when the player quits.
 * `PreloadFizzPrefabs` loads the same template that `Refresh` later opens.
 */
#include "ui/screens/social/chat/fizz_main_controller.h"

#include "app/modes/fizz_chat_mode_config.h"
#include "app/modes/game_mode_manager.h"
#include "app/modes/guild_mode_config.h"
#include "app/modes/main_mode_config.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/badges/notifications_manager.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/chat/fizz_chat_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

REGISTER_TYPE(FizzMainController);

void FizzMainController::PreloadFizzPrefabs()
{
    UIManager::LoadPrefab(CM::FIZZ_CHAT_TEMPLATE, false);
}

void FizzMainController::Refresh(Action onComplete)
{
    // `onComplete` below runs even when no window opens, so a caller that waits for it is not held
    // up.
    if (const auto window = WindowsManager::Open<FizzChatController>(CM::FIZZ_CHAT_TEMPLATE, UILayer::SCREEN))
        window->Init(this);
    if (onComplete)
        onComplete();
}

void FizzMainController::QuitFizzMode()
{
    NotificationsManager::Instance()->RemoveAllNotifications(NotificationType::FIZZ_CHAT);
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    // Read before `SetMode`, while the current mode's data still tells where the chat was opened.
    // Data of another type gives a null `config`, which leads to the main mode.
    const auto config = modes->CurrentModeData.As<FizzChatModeConfig>();
    if (config && config->PrevModeType == GameModeType::GuildMode)
        modes->SetMode(GameModeType::GuildMode, New<GuildModeConfig>());
    else
        modes->SetMode(GameModeType::MainMode, New<MainModeConfig>());
}

}  // namespace UI
