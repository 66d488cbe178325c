/*
 * Builds the list of places that yield one card and sends the player to the chosen one. `Init`
 * gathers the slots, the scroll view gets its cells through the delegate methods, and a click in a
 * cell comes back to `GoToNode`. From there the way leads to the gacha, to a node on the map
 * already open, or into campaign mode. Both mode switches are given a callback that closes the
 * popup.
 */
#include "ui/screens/heroes/card_popups/ability_card_locations_controller.h"

#include "app/modes/campaign_mode_config.h"
#include "app/modes/main_mode_config.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "core/game_events_manager.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/card_popups/ability_card_location_cell.h"
#include "ui/screens/heroes/card_popups/ability_card_popup_controller.h"

namespace UI {
namespace {

// Chapter and difficulty both have to match: with chapter 3 open, a node of chapter 3 at another
// difficulty does not count.
bool IsOnTheOpenMap(const CampaignData& row)
{
    const Ptr<Campaign> shown = CampaignManager::Instance()->CurrentChapter();
    return GameModeManager::Instance()->CurrentModeType == GameModeType::CampaignMode && shown
        && shown->Chapter == row.Chapter && shown->Difficulty == row.Difficulty;
}

}  // namespace

void AbilityCardLocationsController::Describe(base::Type<AbilityCardLocationsController>& type)
{
    type.Base<Component>().Field("ScrollView", &AbilityCardLocationsController::ScrollView);
}

void AbilityCardLocationsController::Init(const Ptr<Ability>& ability, const Ref<AbilityCardPopupController>& popup)
{
    _ability = ability;
    _cardViewController = popup;
    // The assignment drops the slots of an earlier card and puts the gacha at index 0, ahead of
    // all nodes.
    _locationSlotConfig = {{.CampaignMode = false, .OpenGacha = true}};
    int availableCount = 0;
    for (const auto& [row, amount] : Tables()->Campaign->GetAllCampaignDataForItem(ability->Id)) {
        if (row->Chapter == ConstantsManager::CM::FTE_BATTLE_CHAPTER)
            continue;  // The tutorial's battles lie on no map.
        const auto node
            = CampaignManager::Instance()->GetNodeForChapterAndDifficulty(row->Node, row->Chapter, row->Difficulty);
        const bool available = node && node->IsFreeDropAvailable();
        _locationSlotConfig.Add({.LocationData = row, .Amount = amount, .Available = available});
        // A true counts as 1, so three nodes of which two can drop now give a badge of 2. The
        // gacha is not counted.
        availableCount += available;
    }
    popup->SetPip(availableCount);
    _isInitialized = true;
}

// Combines two separate facts, that a hero has the card and that the node is completed. Where the
// card really came from is not looked up.
bool AbilityCardLocationsController::WasAbilityAcquiredFromLocation(const Ptr<CampaignData>& row) const
{
    return CharacterManager::Instance()->GetAbilityFromCharacterById(_ability->Id)
        && CampaignManager::Instance()->IsNodeCompleted(row->Chapter, row->Difficulty, row->Node);
}

std::string AbilityCardLocationsController::GetCellPath(int)
{
    return ConstantsManager::CM::ABILITY_LOCATION_WIDGET_TEMPLATE;
}

void AbilityCardLocationsController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // The cell keeps this callback for a later click, hence the `WhileAlive` around the captured
    // `this`.
    cell->GetComponent<AbilityCardLocationCell>()->Init(_locationSlotConfig[index], _ability,
        WhileAlive(this, [this](const LocationSlotConfig& location) { GoToNode(location); }));
}

void AbilityCardLocationsController::GoToNode(const LocationSlotConfig& location)
{
    if (location.CampaignMode)
        return GoToCampaign(location.LocationData);
    const auto config = New<MainModeConfig>();
    config->OpenGacha = true;
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, config, ClosingPopup(), true);
}

void AbilityCardLocationsController::GoToCampaign(const Ptr<CampaignData>& row)
{
    // Needed here because a cell passes on its click even when it shows the lock.
    if (!CampaignManager::Instance()->IsNodeUnlocked(row->Chapter, row->Difficulty, row->Node))
        return Alert::Tell("ID_7_3_1_LOCKED", "ID_7_3_1_NODE_LOCKED_MESSAGE");
    // With the right map already on the screen no mode switch is needed. The popups over it are
    // closed first, then the message names the node to open.
    if (IsOnTheOpenMap(*row)) {
        WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
        GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::OPEN_CAMPAIGN_NODE, row);
        return;
    }

    const auto config = New<CampaignModeConfig>();
    config->CampaignToOpen = row->ID;
    config->ChapterToLoad = row->Chapter;
    config->DifficultyToLoad = row->Difficulty;
    config->OpenHeroScreen = false;
    // Each hero is handed an empty selection of abilities before the campaign is entered; the
    // shortcut above leaves the selections alone.
    for (const Ptr<Character>& hero : CharacterManager::Instance()->Characters())
        CharacterManager::Instance()->SelectAbilities(hero, {});
    GameModeManager::Instance()->SetMode(GameModeType::CampaignMode, config, ClosingPopup(), true);
}

// Captures the popup and not `this`, and tests it only when called. Going through `OnClickClose`
// keeps the rule that a running upgrade is not interrupted.
std::function<void()> AbilityCardLocationsController::ClosingPopup() const
{
    return [popup = _cardViewController] {
        if (popup)
            popup->OnClickClose();
    };
}

}  // namespace UI
