/*
 * Runs the popup of a campaign node, from which the player fights, raids, buys new drops or
 * changes the hero. SetUpPopup stores the node's table row and the player's progress on it, and
 * Refresh redraws each part from these two. A fight passes the energy check, perhaps the might
 * warning and the intro dialog, and then LoadBattle closes the popup behind the loading view and
 * starts the battle. Raids and drop purchases stay in the popup and redraw it when the reply
 * comes. The two views are separate windows of this one class, and SwitchView hands the same data
 * from one to the other.
 */
#include "ui/screens/campaign/popups/campaign_node_popup_controller.h"

#include "app/modes/battle_mode.h"
#include "app/modes/book_mode_config.h"
#include "app/modes/campaign_mode_config.h"
#include "app/setup.h"
#include "base/format.h"
#include "base/keep.h"
#include "base/type.h"
#include "battle/rules/might.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "core/game_events_manager.h"
#include "engine/ui/text.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/battle/rewards/node_popup_treasures_controller.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/star_rating_widget_controller.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/map/map_chest.h"
#include "ui/screens/campaign/popups/might_too_low_popup_controller.h"
#include "ui/screens/campaign/popups/node_popup_enemies_controller.h"
#include "ui/screens/campaign/popups/star_info_popup_controller.h"
#include "ui/screens/campaign/story.h"
#include "ui/screens/hub/home/destinations.h"
#include "ui/screens/hub/store/energy_upsell_popup_controller.h"
#include "ui/screens/hub/store/upsell_popup_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

constexpr int StarsForRaid = 3;

Ptr<UserStat> Stat()
{
    return ClientManager::Instance()->UserStat();
}

std::string EnergyIcon()
{
    return Format(CM::INLINE_CURRENCY_TEXT, CM::INLINE_CURRENCY_ENERGY);
}

/// It runs behind the loading view, when the popup has closed.
void StartBattle(const Ptr<CampaignData>& node)
{
    // The callback captures the node itself and nothing of the popup, which LoadBattle has closed
    // by the time the reply arrives.
    CampaignManager::Instance()->StartCampaign(node, [node](Ptr<ResponseError> error, List<std::string>) {
        // No mode is set on an error, so the loading view has to be faded away here or the player
        // would stay behind it.
        if (error)
            return WindowsManager::Instance()->FadeInFromLoadingView();
        const Ptr<BattleData> battle = node->GetBattle();
        const auto data = New<BattleMode::ModeData>();
        data->LevelID = battle->SceneID;
        data->HazardIDs = battle->Hazards;
        data->SelectedCampaign = node;
        // The waves come from the enemies adjusted to the player's level, while the popup's enemy
        // list shows the unadjusted ones.
        data->Waves = BattleMode::ConstructWaves(battle->GetAdjustedEnemies(Stat()->Level));
        GameModeManager::Instance()->SetMode(GameModeType::BattleMode, data);
    });
}

}  // namespace

void CampaignNodePopupController::Describe(base::Type<CampaignNodePopupController>& type)
{
    using Popup = CampaignNodePopupController;
    // Two templates share this class and each binds only some of the parts, so code that uses a
    // part must first check that it is there.
    type.Base<WindowController>()
        .OptionalField("StoryTitle", &Popup::StoryTitle)
        .OptionalField("StoryDescription", &Popup::StoryDescription)
        .OptionalField("RecommendedMight", &Popup::RecommendedMight)
        .OptionalField("EnergyText", &Popup::EnergyText)
        .OptionalField("CharacterLoadoutController", &Popup::CharacterLoadoutController)
        .OptionalField("TreasureContainer", &Popup::TreasureContainer)
        .OptionalField("EnemyContainer", &Popup::EnemyContainer)
        .OptionalField("StarsController", &Popup::StarsController)
        .OptionalField("RaidButton", &Popup::RaidButton)
        .OptionalField("RaidText", &Popup::RaidText)
        .OptionalField("RefreshButton", &Popup::RefreshButton)
        .OptionalField("RefreshText", &Popup::RefreshText)
        .Method("OnClickFight", &Popup::OnClickFight)
        .Method("OnClickRaid", &Popup::OnClickRaid)
        .Method("OnClickRefreshItems", &Popup::OnClickRefreshItems)
        .Method("OnClickInfo", &Popup::OnClickInfo)
        .Method("OnClickEditLoadout", &Popup::OnClickEditLoadout)
        .Method("OnClickNext", &Popup::OnClickNext)
        .Method("OnClickBack", &Popup::OnClickBack)
        .Method("OnHeroSelected", &Popup::OnHeroSelected);
}

std::string CampaignNodePopupController::FightLabel(const CampaignData& node)
{
    return EnergyIcon() + Format(Localize("ID_BUTTON_FIGHT"), node.EnergyRequired);
}

// Must run before OnStarted and before any click, since those read the stored data without
// checking it for null.
void CampaignNodePopupController::SetUpPopup(const Ptr<CampaignData>& campaignData, const Ptr<Node>& playerNode)
{
    _campaignData = campaignData;
    _playerNode = playerNode;
    // A node can prescribe its hero, which replaces the player's own choice. This comes before
    // Refresh, so the view is drawn with that hero selected. It happens again on each SwitchView,
    // as the new view is set up through here too.
    if (!campaignData->CharacterToSelect.empty())
        CharacterManager::Instance()->SelectCharacterById(campaignData->CharacterToSelect);
    if (StoryTitle) {
        StoryTitle->SetText(Localize(campaignData->FriendlyName));
        // Only a view with a title asks for a tutorial in OnStarted, so a view without one doesn't
        // ask again.
        _checkFTE = true;
    }
    if (EnergyText)
        EnergyText->SetText(FightLabel(*campaignData));
    Refresh();
}

void CampaignNodePopupController::OnStarted()
{
    WindowController::OnStarted();
    if (!_checkFTE || !Setup::FTEEnabled)
        return;
    // Chapter 2, node 5 gives the prefix "fte_node_2_5". An empty id means that no tutorial is due
    // for this node.
    const std::string prefix = fmt::format("fte_node_{}_{}", _campaignData->Chapter, _campaignData->Node);
    if (const std::string id = FtueManager::GetNextAvailableFTE(prefix, false); !id.empty())
        FtueManager::StartFTE(id);
}

void CampaignNodePopupController::Refresh()
{
    WindowController::Refresh();
    if (StarsController)
        StarsController->SetStarRatingImmediate(_playerNode->Value);
    ShowRaid();
    ShowDropRefresh();
    ShowRewards();
    ShowBattle();
}

void CampaignNodePopupController::ShowRaid()
{
    if (!RaidButton || !RaidText)
        return;
    // Value holds the node's stars: with 2 the button is disabled and the text says that a raid
    // isn't possible, with 3 it shows the energy cost.
    const bool canRaid = _playerNode->Value >= StarsForRaid;
    RaidButton->SetState(canRaid ? ButtonState::IDLE : ButtonState::DISABLED);
    RaidText->SetText(canRaid
            ? fmt::format("{}{} {}", EnergyIcon(), _campaignData->EnergyRequired, Localize("ID_2_2_5_RAID"))
            : Localize("ID_2_2_5_CANNOT_RAID"));
}

void CampaignNodePopupController::ShowDropRefresh()
{
    if (!RefreshButton || !RefreshText)
        return;
    // Paying for new drops is offered only once the free drop is used up.
    RefreshButton->Object()->SetActive(!_playerNode->IsFreeDropAvailable());
    RefreshText->SetText(fmt::format("{}{} {}", Format(CM::INLINE_CURRENCY_TEXT, CM::INLINE_CURRENCY_HARD),
        _playerNode->Price, Localize("ID_2_1_1_DAILY_REFRESH")));
}

void CampaignNodePopupController::ShowRewards()
{
    if (!TreasureContainer)
        return;
    const bool isFree = _playerNode->IsFreeDropAvailable();
    List<NodePopupTreasuresController::TreasureConfig> rewards;
    for (const Ptr<IConsumable>& item : _campaignData->GetDisplayTreasures()) {
        // Null entries in the treasure list are skipped and get no cell.
        if (item) {
            // An item counts as obtained only if it drops once and the free drop is gone. Items
            // that can drop again are never marked, and while the free drop is available nothing
            // is.
            rewards.Add({.Count = item->GetQuantity(),
                .Treasure = item,
                .Obtained = !isFree && _campaignData->IsItemOneTimeDrop(item->GetID())});
        }
    }
    TreasureContainer->Init(rewards, false);
}

void CampaignNodePopupController::ShowBattle()
{
    const Ptr<BattleData> battle = _campaignData->GetBattle();
    if (StoryDescription)
        StoryDescription->SetText(Localize(battle->Description));
    if (RecommendedMight) {
        // The only place that sets _recommendedLevel. In a view without this text it stays 0, and
        // OnClickFight then compares the player's level with 0.
        _recommendedLevel = GameplayUtility::CalculateRecommendedBattleMight(battle);
        RecommendedMight->SetText(std::to_string(_recommendedLevel));
    }
    if (EnemyContainer)
        EnemyContainer->Init(NodePopupEnemiesController::Group(battle->Enemies()));
}

bool CampaignNodePopupController::CheckEnergy() const
{
    if (Stat()->PVE().EnergyLeft() >= _campaignData->EnergyRequired)
        return true;
    WindowsManager::Open<EnergyUpsellPopupController>(CM::UPSELL_ENERGY_POPUP_TEMPLATE, UILayer::POPUP)->Init();
    return false;
}

void CampaignNodePopupController::OnClickFight()
{
    if (!CheckEnergy())
        return;
    // The warning needs the hero strip and a level below the recommended one. With 12 recommended,
    // level 12 goes straight to the fight and level 11 opens the warning.
    if (!CharacterLoadoutController || Stat()->Level >= _recommendedLevel)
        return TellIntroAndFight();
    _lowMightController = WindowsManager::Open<MightTooLowPopupController>(CM::MIGHT_TOO_LOW_TEMPLATE, UILayer::POPUP);
    // The warning gets TellIntroAndFight as its fight action, so going on from there skips the
    // energy check, which has already passed. The reference is kept because LoadBattle has to
    // close that popup as well.
    _lowMightController->Init(
        _campaignData, _recommendedLevel, {this, &CampaignNodePopupController::TellIntroAndFight});
}

void CampaignNodePopupController::TellIntroAndFight()
{
    // The node is looked up again in the current chapter, so completion is judged by the manager's
    // state and not by the copy held in _playerNode.
    const Ptr<Node> node = CampaignManager::Instance()->CurrentChapter()->FindNode(_campaignData->Node);
    // The intro plays only until the node has been completed. LoadBattle follows as its callback
    // and dismisses the story, so both branches end in the same place.
    if (_campaignData->DialogIntro && !node->IsCompleted())
        Story::PlayAndHold(*_campaignData->DialogIntro, Keep(this, [this] { LoadBattle(); }));
    else
        LoadBattle();
}

void CampaignNodePopupController::LoadBattle()
{
    // The cleanup waits for the loading view, so the player doesn't see the story and the popups
    // vanish one by one.
    WindowsManager::Instance()->FadeOutToLoadingView(Keep(this, [this] {
        Story::Dismiss();
        // Set only when the fight went through the warning; a direct fight leaves it empty.
        if (_lowMightController)
            _lowMightController->Close();
        if (IsAlive())
            Close();
        // Comes last, because the battle's start expects the popups to be closed. It runs even if
        // this popup was already gone.
        StartBattle(_campaignData);
    }));
}

void CampaignNodePopupController::OnClickRaid()
{
    if (!CheckEnergy())
        return;
    // Both calls store the present state before the raid is requested, so what they keep predates
    // its result.
    CharacterManager::Instance()->StoreCurrentCharacters();
    CharacterManager::Instance()->StoreOldTeamConfig();
    CampaignManager::Instance()->Raid(
        _campaignData, BusyUntil(this, [this](Ptr<ResponseError> error, Ptr<CampaignCompletedResponse> result) {
            // After an error, or when the popup has been closed in the meantime, nothing is shown
            // and no node is replaced.
            if (!error && IsAlive())
                ShowRaidResult(*result);
        }));
}

void CampaignNodePopupController::ShowRaidResult(const CampaignCompletedResponse& result)
{
    // Takes the node's progress anew from the manager, so that the next Refresh shows the stars,
    // price and free drop as they are after the raid.
    _playerNode = CampaignManager::Instance()->GetNodeForChapterAndDifficulty(
        _playerNode->Id, _campaignData->Chapter, _campaignData->Difficulty);
    const CampaignMap::MapChest::Rewards rewards = result.Drops();
    // Without drops there is no chest to open, so the popup just redraws and is never hidden.
    if (rewards.IsEmpty())
        return Refresh();
    // The popup and the top bar are hidden while the chest is shown. OnRevealComplete is what
    // brings both back, so it must be called at the end of the reveal.
    Object()->SetActive(false);
    ITopBar::Toggle(false, true);
    CampaignMap::MapChest::Show(
        result.GetFirstCategory(), rewards, UILayer::POPUP, {this, &CampaignNodePopupController::OnRevealComplete});
}

void CampaignNodePopupController::OnRevealComplete()
{
    ITopBar::Toggle(true, true);
    Object()->SetActive(true);
    // The object has to be active again before it animates in. The Refresh after it draws the node
    // that ShowRaidResult stored.
    AnimateIn();
    Refresh();
}

void CampaignNodePopupController::OnClickRefreshItems()
{
    // A balance equal to the price is enough: 50 held buys a refresh for 50. With less, the upsell
    // opens and gets the same purchase as its callback, which doesn't compare the balance again.
    if (Stat()->TotalPremiumCurrency() >= _playerNode->Price)
        return RefreshAvailableDrops();
    UpsellPopupController::Open()->Init(
        UpsellState::BuyHardCurrency, false, _playerNode->Price, Keep(this, [this] { RefreshAvailableDrops(); }));
}

void CampaignNodePopupController::RefreshAvailableDrops()
{
    // The view is redrawn on success and on error alike, from whatever _playerNode holds when the
    // reply comes.
    CampaignManager::Instance()->BuyDrops(_campaignData, BusyUntil(this, [this](Ptr<ResponseError>) {
        if (IsAlive())
            Refresh();
    }));
}

void CampaignNodePopupController::OnClickNext()
{
    if (SwitchView(CM::NODE_HERO_POPUP_TEMPLATE))
        GameEventsManager::Instance()->BroadcastMessage("FTE_NODE_HEROLOADOUT_ONLOAD");
}

void CampaignNodePopupController::OnClickBack()
{
    SwitchView(CM::NODE_POPUP_TEMPLATE);
}

// Opens the other view before closing this one. If it can't be opened, this view stays and the
// result is false, so OnClickNext sends its tutorial message only when the hero view is really
// there.
bool CampaignNodePopupController::SwitchView(std::string_view path)
{
    const auto view = WindowsManager::Open<CampaignNodePopupController>(path, UILayer::POPUP);
    if (!view)
        return false;
    view->SetUpPopup(_campaignData, _playerNode);
    Close();
    return true;
}

void CampaignNodePopupController::OnClickInfo()
{
    if (const auto info = WindowsManager::Open<StarInfoPopupController>(CM::STAR_INFO_POPUP_TEMPLATE, UILayer::POPUP))
        info->Init(_campaignData, _playerNode);
}

void CampaignNodePopupController::OnClickEditLoadout()
{
    const Ptr<BookModeConfig> book = Destinations::LoadoutConfig();
    Destinations::RememberWayBack(book);
    // RememberWayBack has to fill PrevModeData first. Only when that is a campaign config does the
    // way back reopen this node; from another mode the cast yields nothing and the way back is
    // left as it is.
    if (const auto map = book->PrevModeData.As<CampaignModeConfig>())
        map->CampaignToOpen = _campaignData->ID;
    // The popup closes in the mode change's callback and not at the click.
    GameModeManager::Instance()->SetMode(GameModeType::BookMode, book, Keep(this, [this] {
        if (IsAlive())
            Close();
    }));
}

void CampaignNodePopupController::OnHeroSelected(const std::string& id)
{
    CharacterManager::Instance()->SelectCharacterById(id);
    Refresh();
}

}  // namespace UI
