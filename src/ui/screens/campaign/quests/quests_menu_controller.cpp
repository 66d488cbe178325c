#include "ui/screens/campaign/quests/quests_menu_controller.h"

#include "app/modes/book_mode_config.h"
#include "app/modes/game_mode_manager.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "ui/screens/hub/home/destinations.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void QuestsMenuController::Describe(base::Type<QuestsMenuController>& type)
{
    type.Base<WindowController>()
        .Method("OpenQuests", &QuestsMenuController::OpenQuests)
        .Method("OpenAchievements", &QuestsMenuController::OpenAchievements)
        .Method("OpenCodex", &QuestsMenuController::OpenCodex);
}

void QuestsMenuController::OpenQuests()
{
    SetBookMode(CM::QUEST_HUD_TEMPLATE);
}

void QuestsMenuController::OpenAchievements()
{
    SetBookMode(CM::ACHIEVEMENTS_UNLOCKED_TEMPLATE);
}

void QuestsMenuController::SetBookMode(const std::string& hudPrefab)
{
    Close();
    const auto config = New<BookModeConfig>();
    config->HudPrefab = hudPrefab;
    config->CamClip = "s_frontend_zanth_book_no_tray";
    Destinations::RememberWayBack(config);
    GameModeManager::Instance()->SetMode(GameModeType::BookMode, config);
}

}  // namespace UI
