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
    // The spellbook's lesson would point at cards that these pages never show. The quests have a lesson of their own,
    // the achievements none.
    config->FTE_ID = hudPrefab == CM::QUEST_HUD_TEMPLATE ? "fte_quests" : "fte_achievements";
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    // Over the book, which the way to the quests opens with this menu, the book changes its pages; an unforced switch
    // to the mode that is live would do nothing. Over the quests, their entry only closes the menu.
    const auto book
        = modes->CurrentModeType == GameModeType::BookMode ? modes->CurrentModeData.As<BookModeConfig>() : nullptr;
    if (book && book->HudPrefab == hudPrefab)
        return;
    if (book) {
        config->PrevModeType = book->PrevModeType;
        config->PrevModeData = book->PrevModeData;
    } else {
        Destinations::RememberWayBack(config);
    }
    modes->SetMode(GameModeType::BookMode, config, {}, book != nullptr);
}

}  // namespace UI
