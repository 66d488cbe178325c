/*
 * Runs the event's main screen: it joins the table of waves with the player's campaign progress
 * and draws the result as a scrolling road. Init needs a config and builds the road first, because
 * the battle popup, the reset button and the scrolling all read the current wave and index that
 * SetUpWaves leaves behind. After a won battle it plays the finished wave's animation, with a
 * popup before it at a checkpoint. A reset runs as a chain of requests, each started when the one
 * before succeeds: reset the nodes, reload the campaigns, reload the ranks.
 */
#include "ui/screens/campaign/event/rodevov_erez_main_controller.h"

#include "app/modes/event_campaign_mode.h"
#include "app/modes/main_mode.h"
#include "app/setup.h"
#include "base/format.h"
#include "base/keep.h"
#include "base/numbers.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/guild_service.h"
#include "client/services/leaderboard_records.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/ui/text.h"
#include "progression/campaign_manager.h"
#include "progression/event_battle_utility.h"
#include "progression/inventory_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/event/event_text.h"
#include "ui/screens/campaign/event/rodevov_erez_checkpoint_controller.h"
#include "ui/screens/campaign/event/rodevov_erez_hero_select_controller.h"
#include "ui/screens/campaign/event/rodevov_erez_wave_cell_controller.h"
#include "ui/screens/campaign/event_info/event_info_popup_controller.h"
#include "ui/screens/hub/store/store_controller.h"
#include "ui/screens/social/leaderboards/leaderboards_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

constexpr auto TutorialPrefix = "fte_rodevoverez";
constexpr auto EventId = "event_rodevoverez";

// A wave counts as a checkpoint when its row carries a guaranteed reward; there is no separate
// flag.
bool IsCheckpoint(const CampaignData& row)
{
    return !row.GuaranteedBronze.IsEmpty();
}

// Call this just for a row that passes IsCheckpoint, since it reads the front of a list that is
// empty on other rows.
int CheckpointPrisms(const CampaignData& row)
{
    return row.GuaranteedBronze.front().GetValue();
}

List<Ptr<CampaignData>> Waves()
{
    return Tables()->Campaign->GetRodevovErezCampaignData();
}

// Joins progress to table rows: chapter 3, node 7 gives "3_7". SetUpWaves builds the key from the
// campaign's chapter and node id on one side and from the row's chapter and node on the other, so
// both must go through here.
std::string PlaceKey(int chapter, int node)
{
    return fmt::format("{}_{}", chapter, node);
}

}  // namespace

REGISTER_TYPE(RodevovErezMainController);

void RodevovErezMainController::Describe(base::Type<RodevovErezMainController>& type)
{
    using Screen = RodevovErezMainController;
    type.Base<WindowController>()
        .Field("WaveScrollView", &Screen::WaveScrollView)
        .OptionalField("CheckpointBar", &Screen::CheckpointBar)
        .OptionalField("EventTimer", &Screen::EventTimer)
        .OptionalField("SoloRank", &Screen::SoloRank)
        .OptionalField("GuildRank", &Screen::GuildRank)
        .OptionalField("PrismCurrency", &Screen::PrismCurrency)
        .Field("NextCheckpointReward", &Screen::NextCheckpointReward)
        .Field("ResetText", &Screen::ResetText)
        .Field("ResetButton", &Screen::ResetButton)
        .OptionalField("BattleButton", &Screen::BattleButton)
        .Field("ResetTimer", &Screen::ResetTimer)
        .Method("OnClickBattle", &Screen::OnClickBattle)
        .Method("OnClickShop", &Screen::OnClickShop)
        .Method("OnClickLeaderboards", &Screen::OnClickLeaderboards)
        .Method("OnClickRewards", &Screen::OnClickRewards)
        .Method("OnClickInfo", &Screen::OnClickInfo)
        .Method("OnClickReset", &Screen::OnClickReset)
        .Method("OnBackButton", &Screen::OnBackButton);
}

void RodevovErezMainController::OnCreated()
{
    WindowController::OnCreated();
    WaveScrollView->SetDelegate(this);
    if (!Setup::FTEEnabled)
        return;
    if (const std::string tutorial = FtueManager::GetNextAvailableFTE(TutorialPrefix, false); !tutorial.empty())
        FtueManager::StartFTE(tutorial);
}

void RodevovErezMainController::OnEnabled()
{
    WindowController::OnEnabled();
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::USER_STATS_UPDATED, this, &RodevovErezMainController::OnStatsUpdated);
}

void RodevovErezMainController::OnDisabled()
{
    // Takes the same event, object and method as the registration in OnEnabled, so that a disabled
    // screen gets no more updates and enabling it again does not register it twice.
    GameEventsManager::Instance()->UnregisterListener(
        GameEventsConstants::USER_STATS_UPDATED, this, &RodevovErezMainController::OnStatsUpdated);
    WindowController::OnDisabled();
}

void RodevovErezMainController::OnStatsUpdated()
{
    UpdatePrismCurrency();
}

void RodevovErezMainController::Init(const Ptr<EventCampaignModeConfig>& config)
{
    _config = config;
    _rodevovErezCampaigns = config->AvailableCampaignList.value_or(List<Ptr<Campaign>>());
    _rainbowPositions = config->Positions;
    SetUpWaves(false);

    // Has to follow SetUpWaves: OnClickBattle returns at once while there is no current wave.
    if (config->OpenHeroSelect)
        OnClickBattle();

    const int64_t end = EventBattleUtility::GetRainbowEventEndTime();
    // An end time of -1 means there is no running event to count down to, so the player is sent
    // out at once. Otherwise the same alert appears when the timer runs out.
    if (end == -1)
        ShowAlertThenLoadHub();
    else if (EventTimer)
        EventTimer->Init(static_cast<double>(end), {this, &RodevovErezMainController::ShowAlertThenLoadHub}, false);

    UpdatePrismCurrency();
    UpdateRanks();
    UpdateResetButton();

    if (config->CompletedCampaign)
        ShowWaveResult(config->CompletedCampaign);
    else
        StartRoutine(ScrollToIndex(_unlockedIndex));
    // The config is shared with whoever passed it in, so the finished wave is cleared here; a
    // second Init with the same config then scrolls to the current wave instead of celebrating
    // again.
    config->CompletedCampaign = nullptr;
}

// An ordinary wave goes straight to its animation. A checkpoint opens a popup first, and the
// animation waits for the callback given to that popup. After the last wave of the road there is
// no next wave to move to, so the callback does nothing.
void RodevovErezMainController::ShowWaveResult(const Ptr<CampaignData>& completed)
{
    if (!IsCheckpoint(*completed)) {
        StartRoutine(PlayCompletedWave());
        return;
    }

    const RodevovErezCheckpointController::Config popup{
        .Wave = _lastCompletedWave, .Reward = CheckpointPrisms(*completed)};
    const bool isRoadOver = _lastCompletedWave >= _waveCells.Count();
    // The road is stored last wave first, so the wave just finished sits one index after the newly
    // unlocked one. When the whole road is done nothing new was unlocked, and the finished wave is
    // itself at `_unlockedIndex`.
    if (WaveScrollView)
        WaveScrollView->ScrollToIndex(isRoadOver ? _unlockedIndex : _unlockedIndex + 1, true);
    const auto window = WindowsManager::Open<RodevovErezCheckpointController>(
        isRoadOver ? CM::RAINBOW_ROAD_ALL_WAVES_TEMPLATE : CM::RAINBOW_ROAD_CHECKPOINT_TEMPLATE, UILayer::POPUP);
    if (!window)
        return;
    window->Init(popup, WhileAlive(this, [this, isRoadOver] {
        if (!isRoadOver)
            StartRoutine(PlayCompletedWave());
    }));
}

// Rebuilds the road from the table and the latest campaigns. A row with a matching node is
// unlocked, and one without stays locked. The last unlocked row that is not completed becomes the
// current wave; if there is none, the current data and node stay null and HasWaveToFight is false.
void RodevovErezMainController::SetUpWaves(bool scrollToCurrent)
{
    OrderedMap<std::string, Ptr<Node>> nodes;
    int currentChapter = -1;
    for (const Ptr<Campaign>& campaign : _rodevovErezCampaigns) {
        if (!campaign || campaign->Nodes.IsEmpty())
            continue;
        for (const Ptr<Node>& node : campaign->Nodes)
            nodes.Set(PlaceKey(campaign->Chapter, node->Id), node);
        // The highest chapter with nodes is the one in play, and the bar and the next reward
        // describe it alone. With no progress this stays -1 and the counts below stay 0.
        currentChapter = std::max(currentChapter, campaign->Chapter);
    }

    _waveCells.Clear();
    _currentData = nullptr;
    _currentNode = nullptr;
    _currentWave = 0;
    int chapterWaves = 0;
    int chapterUnlocked = 0;
    int lastUnlocked = 0;
    const List<Ptr<CampaignData>> rows = Waves();
    for (int i = 0; i < rows.Count(); ++i) {
        const Ptr<CampaignData>& row = rows[i];
        // The wave number is the row's position in the table plus one, so the order of the rows is
        // the order of the road.
        WaveEntry entry{.Wave = i + 1, .CampaignData = row};
        const bool inCurrentChapter = row->Chapter == currentChapter;
        if (inCurrentChapter) {
            ++chapterWaves;
            if (IsCheckpoint(*row))
                NextCheckpointReward->SetText(std::to_string(CheckpointPrisms(*row)));
        }
        if (const Ptr<Node>* node = nodes.Find(PlaceKey(row->Chapter, row->Node))) {
            entry.Unlocked = true;
            entry.Completed = (*node)->IsCompleted();
            entry.Node = *node;
            chapterUnlocked += inCurrentChapter;
            lastUnlocked = i;
            if (entry.Completed) {
                _lastCompletedWave = i + 1;
            } else {
                _currentData = row;
                _currentNode = *node;
                _currentWave = i + 1;
            }
        }
        _waveCells.Add(std::move(entry));
    }

    std::ranges::reverse(_waveCells);
    // Turns a table position into a position in the reversed list. With 30 waves and wave 12
    // unlocked last, lastUnlocked is 11 and the index is 30 - 1 - 11 = 18; wave 11, the one before
    // it, is at 19. With nothing unlocked it points at wave 1, at the end of the list.
    const int index = _waveCells.Count() - 1 - lastUnlocked;
    // After a reload the road scrolls right away. On the first set-up the index is stored instead,
    // because Init has yet to decide between a plain scroll and the finished wave's animation.
    if (scrollToCurrent)
        StartRoutine(ScrollToIndex(index));
    else
        _unlockedIndex = index;

    ShowCheckpointProgress(chapterWaves, chapterUnlocked);
    if (!HasWaveToFight() && BattleButton)
        BattleButton->SetState(ButtonState::DISABLED);
}

void RodevovErezMainController::ShowCheckpointProgress(int waves, int unlocked)
{
    if (!CheckpointBar)
        return;
    // The wave still to be fought is unlocked but not done, so it is taken off. With 10 waves in
    // the chapter and 4 unlocked, the fourth being current, the bar stands at 0.3 and reads
    // "3/10". Without waves the share is 0, which avoids dividing by zero.
    const int done = unlocked - (HasWaveToFight() ? 1 : 0);
    const float share = waves > 0 ? base::Clamp01(static_cast<float>(done) / static_cast<float>(waves)) : 0;
    CheckpointBar->Set(share, fmt::format("{}/{}", base::Clamp(done, 0, waves), waves));
}

std::string RodevovErezMainController::GetCellPath(int)
{
    return CM::RAINBOW_ROAD_WAVE_CELL_TEMPLATE;
}

void RodevovErezMainController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const auto wave = cell->GetComponent<RodevovErezWaveCellController>();
    if (!wave || index < 0 || index >= _waveCells.Count())
        return;
    wave->Init(_waveCells[index]);
    // Remembers which cell shows this index; PlayCompletedWave waits for that entry before it can
    // animate the cell.
    _waveDict.Set(index, wave);
}

Routine RodevovErezMainController::ScrollToIndex(int index)
{
    // An empty road gives an index of -1, and the check for emptiness stops it here.
    if (!WaveScrollView || _waveCells.IsEmpty() || index >= _waveCells.Count())
        co_return;
    // Goes to the top of the road first and waits a frame, so that the scroll to the index starts
    // from the last wave.
    WaveScrollView->ScrollToIndex(0, true);
    co_await NextFrame();
    WaveScrollView->ScrollToIndex(index, false);
}

Routine RodevovErezMainController::PlayCompletedWave()
{
    if (!WaveScrollView || _waveCells.IsEmpty())
        co_return;
    // The finished wave is one index after the unlocked one, as the list is reversed: with the new
    // wave at 18, the animation plays on 19. If wave 1 is the unlocked one, nothing lies after it
    // and the routine ends.
    const int completed = _unlockedIndex + 1;
    if (completed < 0 || completed >= _waveCells.Count())
        co_return;

    // Blocks input until the routine's frame is destroyed. The holder below has a null pointer,
    // yet its deleter still runs, because shared_ptr calls a custom deleter for null as well,
    // unlike unique_ptr.
    WindowsManager::ShowThrobber(ThrobberConstants::INVISIBLE_THROBBER_KEY, true);
    // Shared, so that the input is freed even when this screen goes before the clip ends.
    const auto hide = std::shared_ptr<void>(
        nullptr, [](void*) { WindowsManager::HideThrobber(ThrobberConstants::INVISIBLE_THROBBER_KEY, true); });
    WaveScrollView->ScrollToIndex(completed, true);
    // The scroll view may not have filled this cell yet, so the routine waits until SetCell has
    // recorded it and the reference is live. Looking it up without waiting could dereference a
    // null result.
    co_await Until([this, completed] {
        const Ref<RodevovErezWaveCellController>* cell = _waveDict.Find(completed);
        return cell && *cell;
    });
    // The flag is shared with the callback, so the animation can still set it after this routine
    // and its locals are gone.
    const auto played = std::make_shared<bool>(false);
    (*_waveDict.Find(completed))->PlayCompleteAnimation([played] { *played = true; });
    co_await Until([played] { return *played; });
    WaveScrollView->ScrollToIndex(_unlockedIndex, false);
}

void RodevovErezMainController::UpdatePrismCurrency()
{
    if (PrismCurrency)
        PrismCurrency->SetText(std::to_string(ClientManager::Instance()->UserStat()->PrismCurrency));
}

void RodevovErezMainController::UpdateRanks()
{
    if (!SoloRank || !GuildRank || !_rainbowPositions)
        return;
    // Runs from Init and again once ReloadPositions has replaced the positions; without positions,
    // or with either text absent, both ranks stay as they are.
    SoloRank->SetText(EventText::Rank(_rainbowPositions->User));
    GuildRank->SetText(EventText::Rank(_rainbowPositions->Guild));
}

// Sets the button from two conditions: there must be a wave to fight, and the cooldown token must
// be absent or expired. While the token runs, the countdown calls this same method when it ends,
// which is how the button comes back. The comparison is strict, so a token that expires exactly
// now no longer blocks.
void RodevovErezMainController::UpdateResetButton()
{
    if (!HasWaveToFight())
        return ResetButton->SetState(ButtonState::DISABLED);
    const Ptr<Inventory> inventory = InventoryManager::Instance()->Inventory();
    const Ptr<InventoryToken> token
        = inventory ? inventory->GetToken(ConstantsManager::DataConstants::RAINBOW_ROAD_RESET_TIMER_TOKEN) : nullptr;
    if (token && static_cast<double>(token->ExpiresAt) > ClientManager::Instance()->GetUTCTime()) {
        ResetButton->SetState(ButtonState::DISABLED);
        ResetTimer->Object()->SetActive(true);
        ResetTimer->Init(
            static_cast<double>(token->ExpiresAt), {this, &RodevovErezMainController::UpdateResetButton}, false);
        return;
    }
    ResetButton->SetState(ButtonState::IDLE);
    ResetText->SetText(Localize("ID_BUTTON_RESET"));
    // Hidden, the countdown stands still and never expires.
    ResetTimer->Object()->SetActive(false);
}

void RodevovErezMainController::OnClickBattle()
{
    // Init calls this too, so the check matters even where the battle button is already disabled.
    if (!HasWaveToFight())
        return;
    if (const auto popup
        = WindowsManager::Open<RodevovErezHeroSelectController>(CM::RAINBOW_ROAD_HERO_SELECT_TEMPLATE, UILayer::POPUP))
        popup->SetUpPopup(_currentData, _currentNode, _currentWave, _waveCells.Count());
}

void RodevovErezMainController::OnClickShop()
{
    StoreController::Open(StoreFilter::Rainbow);
}

void RodevovErezMainController::OnClickLeaderboards()
{
    if (const auto boards
        = WindowsManager::Open<LeaderboardsController>(CM::RAINBOW_ROAD_LEADERBOARDS_SCREEN_TEMPLATE, UILayer::POPUP))
        boards->SetLeaderboardType(LeaderboardType::RAINBOW_ROAD);
}

void RodevovErezMainController::OnClickRewards()
{
    WindowsManager::Open(CM::RAINBOW_ROAD_REWARDS_SCREEN_TEMPLATE, UILayer::POPUP);
}

void RodevovErezMainController::OnClickInfo()
{
    if (const auto info
        = WindowsManager::Open<EventInfoPopupController>(CM::RAINBOW_ROAD_INFO_TEMPLATE, UILayer::POPUP))
        info->Init(EventId);
}

void RodevovErezMainController::OnClickReset()
{
    if (!HasWaveToFight())
        return;
    // Nothing is reset until the player confirms; closing the alert leaves the road alone.
    Alert::Show({.Title = Localize("ID_23_1_2_RESETCHECKPOINT_HEADER"),
        .Message = Localize("ID_23_1_2_RESETCHECKPOINT_TEXT"),
        .WindowActions = {WhileAlive(this, [this] { ResetCheckpoint(); })},
        .ButtonInfo = {Localize("ID_BUTTON_YES")},
        .ShowClose = true,
        .UILayer = UILayer::POPUP});
}

void RodevovErezMainController::ResetCheckpoint()
{
    ShowBusy();
    CampaignManager::Instance()->ResetNodesForCampaign(_currentData, Keep(this, [this](Ptr<ResponseError> error) {
        // Comes before the checks so that the ShowBusy above is matched on failure too. The answer
        // can arrive after the screen has gone, hence IsAlive before any widget is touched.
        HideBusy();
        if (error || !IsAlive())
            return;
        UpdateResetButton();
        ReloadRoad();
    }));
}

// Fetches the campaigns again, since the reset changed the nodes on which the road is built. On
// failure the old road stays on view and the ranks are not requested.
void RodevovErezMainController::ReloadRoad()
{
    ShowBusy();
    CampaignManager::Instance()->GetEventCampaigns(
        Keep(this, [this](Ptr<ResponseError> error, Ptr<GetRodevovErezCampaignsResponse> progress) {
            HideBusy();
            if (error || !progress || !IsAlive())
                return;
            _rodevovErezCampaigns = progress->Campaigns.value_or(List<Ptr<Campaign>>());
            SetUpWaves(true);
            // The button is checked again because the reloaded road may have a different current
            // wave, or none.
            UpdateResetButton();
            WaveScrollView->SetDirty();
            ReloadPositions();
        }));
}

void RodevovErezMainController::ReloadPositions()
{
    ShowBusy();
    ClientManager::Instance()->GuildService()->GetRodevovErezLeaderboardPositions(
        Keep(this, [this](Ptr<ResponseError> error, Ptr<RodevovErezLeaderboardPositions> answer) {
            HideBusy();
            if (error || !answer || !IsAlive())
                return;
            _rainbowPositions = answer->Positions;
            UpdateRanks();
        }));
}

// Reached when there is no end time or when the event timer expires. The alert has no close
// button, so the way on is Continue, which switches to the main mode.
void RodevovErezMainController::ShowAlertThenLoadHub()
{
    // The road's lesson ends with the road, or its lock would keep the alert's only button from the player.
    if (FtueManager::Instance()->InTutorial())
        FtueManager::Instance()->DisplayFtueSteps({});
    Alert::Show({.Title = Localize("ID_23_9_EVENTCOMPLETE_HEADER"),
        .Message = Localize("ID_23_9_EVENTCOMPLETE_TEXT"),
        .WindowActions = {WhileAlive(this, [this] { OnBackButton(); })},
        .ButtonInfo = {Localize("ID_BUTTON_CONTINUE")},
        .ShowClose = false,
        .UILayer = UILayer::POPUP});
}

void RodevovErezMainController::OnBackButton()
{
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainMode::Config>());
}

}  // namespace UI
