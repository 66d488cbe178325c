/*
 * Warns that a battle is above the player's level and offers the fight anyway or ways to grow
 * stronger. The fight is a delegate from the node popup, while the other choices go through Leave,
 * which switches the game mode and prepares the return to the node.
 */
#include "ui/screens/campaign/popups/might_too_low_popup_controller.h"

#include "app/modes/book_mode_config.h"
#include "app/modes/campaign_mode_config.h"
#include "app/modes/main_mode_config.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "ui/screens/campaign/popups/campaign_node_popup_controller.h"
#include "ui/screens/hub/heroes/character_display_info_controller.h"
#include "ui/screens/hub/home/destinations.h"

namespace UI {
namespace {

/// The way back from that mode leads to the node.
void Leave(const Ref<WindowController>& popup, const CampaignData& node, GameModeType mode, Ptr<BaseModeConfig> config)
{
    // Has to come first, as it fills in the PrevModeType that the next line tests.
    Destinations::RememberWayBack(config);
    if (config->PrevModeType == GameModeType::CampaignMode) {
        // Only a player who came from the campaign gets this way back. Its config names the node,
        // chapter and difficulty, so a node of chapter 2 at difficulty 1 is found again there and
        // not on whatever map would load by default.
        const auto map = New<CampaignModeConfig>();
        map->CampaignToOpen = node.ID;
        map->ChapterToLoad = node.Chapter;
        map->DifficultyToLoad = node.Difficulty;
        config->PrevModeData = map;
    }
    GameModeManager::Instance()->SetModeFrom(popup, mode, config);
}

}  // namespace

void MightTooLowPopupController::Describe(base::Type<MightTooLowPopupController>& type)
{
    using Popup = MightTooLowPopupController;
    type.Base<WindowController>()
        .OptionalField("CharacterDisplayController", &Popup::CharacterDisplayController)
        .Field("RecommendedMight", &Popup::RecommendedMight)
        .OptionalField("FightText", &Popup::FightText)
        .Method("OnClickFight", &Popup::OnClickFight)
        .Method("OnClickAbilities", &Popup::OnClickAbilities)
        .Method("OnClickGacha", &Popup::OnClickGacha)
        .Method("OnClickCampaign", &Popup::OnClickCampaign);
}

void MightTooLowPopupController::Init(
    const Ptr<CampaignData>& campaignData, int recommendedMight, Delegate<> onClickFight)
{
    _campaignData = campaignData;
    _onClickFight = std::move(onClickFight);
    if (FightText)
        FightText->SetText(CampaignNodePopupController::FightLabel(*campaignData));
    RecommendedMight->SetText(std::to_string(recommendedMight));
    // The hero display is optional; with it, the popup shows the hero selected at the time of
    // Init, and it isn't updated later.
    if (CharacterDisplayController) {
        CharacterDisplayController->Init(
            CharacterManager::Instance()->SelectedCharacter(), ClientManager::Instance()->UserStat());
    }
}

void MightTooLowPopupController::OnClickAbilities()
{
    Leave(this, *_campaignData, GameModeType::BookMode, Destinations::LoadoutConfig());
}

void MightTooLowPopupController::OnClickGacha()
{
    const auto hub = New<MainModeConfig>();
    hub->OpenGacha = true;
    Leave(this, *_campaignData, GameModeType::MainMode, hub);
}

void MightTooLowPopupController::OnClickCampaign()
{
    // The new campaign config stays empty, so the map opens without a node to go to. The node is
    // kept only in the way back.
    Leave(this, *_campaignData, GameModeType::CampaignMode, New<CampaignModeConfig>());
}

}  // namespace UI
