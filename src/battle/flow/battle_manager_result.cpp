/*
 * Takes a battle from its last move to the results. CompleteBattle leads: it lets running moves
 * end, decides the outcome, sends the report, plays the outro and then offers the chest, a revive
 * or the results. It sleeps on _waitOnServer and _waitOnChest, which the answer callbacks clear,
 * so each path that sets one must end in a callback that resets it. _resultsConfig gathers what
 * the results window shows, and a null Result in it marks a campaign report that has not
 * succeeded.
 */
#include "battle/flow/battle_manager.h"

#include <numeric>

#include "app/modes/battle_mode.h"
#include "app/modes/battle_mode_data.h"
#include "app/modes/game_mode_manager.h"
#include "app/setup.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/i_event_results_window.h"
#include "battle/flow/level_info_list.h"
#include "battle/flow/pvp_results_config.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/account/user_stat.h"
#include "client/services/pvp_service.h"
#include "core/game_events_manager.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/super_cam_manager.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/chests/reward_chest_utility.h"
#include "progression/event_battle_utility.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/battle/popups/battle_results_popup_controller.h"
#include "ui/framework/windows/windows_manager.h"

using namespace ConstantsManager;

namespace {

constexpr int MaxStars = 3;
// Upper limit in seconds, so that a lead stuck in an action cannot hold up the end of the battle.
constexpr float LongestWaitForLead = 3;
constexpr float PoseTimeWithoutShot = 2;
// Stands in when the campaign start response is missing or lists no drops.
constexpr char DefaultTreasureKey[] = "br";

constexpr float WinMusicDuck = 0.5f;
constexpr float WinMusicSwellTime = 1;
constexpr float RevealMusicDuck = 0.6f;
constexpr float RevealDuckTime = 0.5f;

// A multiplier of 1 lifts the duck again; seconds is the time taken to get there.
void DuckMusic(float multiplier, float seconds)
{
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->SetDuckMultiplier(AudioManager::MUSIC, multiplier, seconds);
}

void PlayWinMusic()
{
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio)
        return;

    const auto level = LevelInfoList::Instance()->ActiveLevel();
    audio->PlayFromAudioBank("battle_win");
    audio->PlayMusic("AudioEvent_battle_win.prefab", level ? level->musicVolume : 0);
    // Zero seconds applies the duck at once, as the track starts. CompleteBattle lets it swell
    // back after the closing shot.
    DuckMusic(WinMusicDuck, 0);
}

/// The winner's move may bring a camera sequence that holds at its end. The idle sequence loops and never completes.
Routine AwaitClosingShot()
{
    // Applies only while the idle sequence plays: the wait then ends 2 seconds from now. A real
    // sequence is waited for until it completes, however long it runs.
    const float poseEnd = engine::Time::Now() + PoseTimeWithoutShot;
    co_await Until([poseEnd] {
        return SuperCamManager::SequenceComplete()
            || (SuperCamManager::PlayingIdle() && engine::Time::Now() >= poseEnd);
    });
}

bool IsAtRest(const Ref<ActorController>& actor)
{
    using enum ActorStates;
    // A missing actor counts as at rest, as does a dying one; otherwise a wait on the player could
    // go on after their figure has gone.
    return !actor || actor->ActorState() == IDLE || actor->ActorState() == DYING || actor->ActorState() == DEAD;
}

bool IsCompleted(const CampaignData& row)
{
    // Only the current chapter is searched, so a node from another chapter reads as not completed.
    const Ptr<Campaign> chapter = CampaignManager::Instance()->CurrentChapter();
    const Ptr<Node> node = chapter ? chapter->FindNode(row.Node) : nullptr;
    return node && node->IsCompleted();
}

std::string TreasureKey()
{
    const auto start = CampaignManager::Instance()->StartCampaignResponse();
    return start && !start->Drops.IsEmpty() ? start->Drops.front() : DefaultTreasureKey;
}

}  // namespace

Routine BattleManager::CompleteBattle()
{
    // Comes before the state check, so the turn timer stops even when the routine goes no further,
    // as after a forfeit.
    StopTurnTimeout();
    if (_battleState != BattleStates::RUNNING)
        co_return;

    const float frameRateSum = std::accumulate(_waveFrameRates.begin(), _waveFrameRates.end(), 0.0f);
    // Rates of 60 and 30 give 45. The floor of 1 on the count avoids a division by zero and gives
    // 0 when no wave was measured.
    _averageFrameRate = frameRateSum / static_cast<float>(std::max(_waveFrameRates.Count(), 1));
    for (const Ref<ActorController>& actor : Pool())
        actor->CleanUpECActiveControllers();
    // A card or info popup held open as the last enemy falls is cut off in its outro, and its dimmer would cover the
    // chest.
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    windows->CloseAllWindows(UILayer::POPUP);
    windows->RefreshDimmer();
    ChangeBattlePhase(BattlePhases::TRANSITION);

    // The outcome is read only after this, because moves still running can change who is left
    // alive.
    co_await AwaitLastMoves();
    DecideVictory();

    // Cleared before reporting. A battle that takes neither branch below leaves them false and
    // passes straight through the wait.
    _waitOnServer = _waitOnChest = _hasChest = false;
    if (GetFightType() == FightType::TYPE_PVP || GetFightType() == FightType::TYPE_PVP_ASYNC)
        ReportMatchResult();
    else if (ReportsToServer() && _config->Campaign)
        ReportCampaignResult();
    // OnCampaignCompleted may raise _waitOnChest in the same callback that clears _waitOnServer,
    // so there is no gap between the two in which this could slip through.
    co_await While([this] { return _waitOnServer || _waitOnChest; });
    // The report has failed, and the game is on its way to the hub.
    if (_resultsConfig && !_resultsConfig->Result)
        co_return;

    ReportLowPerformance();
    PlayOutro();
    if (!IsPVP()) {
        co_await AwaitClosingShot();
        DuckMusic(1, WinMusicSwellTime);
    }

    // The player has been told that the result is kept; the battle's end follows once that has been read.
    if (_resultsConfig && _resultsConfig->Kept)
        co_await While([] { return WindowsManager::Instance()->TopWindow(UILayer::CRITICAL) != nullptr; });

    _battleState = BattleStates::RESULTS;
    // The routine ends here without results; OnChestTapped carries on from the player's tap and
    // shows them after the reveal.
    if (_victory && _hasChest)
        _waitingForChestOpen = true;
    else if (CanRevivePlayer() && !IsEventBattle())
        ShowRevive();
    else
        ShowResults();
    _completeFlowStarted = false;
}

Routine BattleManager::AwaitLastMoves()
{
    // The waits run in sequence: the player's move, the enemies' deaths, the camera sequence, and
    // then whatever action the lead is still in.
    co_await Until([this] { return IsAtRest(_player); });
    co_await While([this] { return CheckActorState(ActorStates::DYING, OPPONENT_TAG); });
    co_await While([this] { return CheckActorIsDying(OPPONENT_TAG); });
    if (SuperCamManager::Instance() && !SuperCamManager::PlayingIdle())
        co_await Seconds(SuperCamManager::RemainingPlayTime());

    const float deadline = engine::Time::Now() + LongestWaitForLead;
    co_await While([this, deadline] { return _player && _player->InAction() && engine::Time::Now() < deadline; });
    // In PVP the player's own falling actors are waited for as well.
    if (IsPVP())
        co_await While([this] { return CheckActorState(ActorStates::DYING, PLAYER_TAG); });
}

void BattleManager::DecideVictory()
{
    // A loss means that no player actor is left, even if no enemy is left either.
    _victory = GetPlayerActor(true) != nullptr;
    if (!_victory)
        AudioManager::PlaySound("battle_lose");
    else if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->StopMusic();
    ChangeBattlePhase(_victory ? BattlePhases::OUTRO_VICTORY : BattlePhases::OUTRO_LOSS);
}

int BattleManager::GetStarRating(bool victory) const
{
    // In PVP the stars count fallen enemies and ignore the outcome: a loss with one enemy still
    // standing gives 3 - 1 = 2.
    if (IsPVP())
        return MaxStars - CurrentAliveEnemyCountInWave();
    if (!victory)
        return 0;

    const Ref<ActorController> hero = GetPlayerActor(true);
    const Ptr<CampaignData> node = _config->Campaign;
    // A win after a revive earns one star, whatever the turns and health.
    if (_revivedOnce || !hero || !node)
        return 1;

    const float healthShare = static_cast<float>(hero->Health) / static_cast<float>(hero->MaxHealth);
    // Each comparison adds 0 or 1. With a limit of 10 turns and a health share of 0.5, a win on
    // turn 8 with 40 of 100 health gives 1 + 1 + 0 = 2.
    return 1 + (hero->TurnCount() <= node->TurnReqForStar) + (healthShare >= node->HealthReqForStar);
}

void BattleManager::ReportMatchResult()
{
    const int stars = GetStarRating(_victory);
    // The opponent is rated the same way, by how many of the player's actors have fallen.
    _pvpResultsConfig = MakePVPResults(stars, MaxStars - LivingActorsOf(PLAYER_TAG).Count());

    const auto onAnswer = [this, stars](Ptr<ResponseError> /*error*/, Ptr<PVPMatchCompleteResponse> answer) {
        // The wait ends whether or not an error came, so a failed report cannot hold the battle
        // open.
        _waitOnServer = false;
        _pvpResultsConfig->TakeAnswer(answer);
        ReportBattleResultAnalytics(stars);
    };
    // Raised before the call, so that a callback run within it still has the last word.
    _waitOnServer = true;
    LiveMatch()->SendMatchComplete(_victory ? 1 : 0, stars, WhileAlive(this, onAnswer));
}

Ptr<PVPResultsConfig> BattleManager::MakePVPResults(int playerStars, int opponentStars) const
{
    const auto results = New<PVPResultsConfig>();
    results->oldPvpInfo = _config->ModeData->PvpInfo;
    results->win = _victory;
    results->playerStars = playerStars;
    results->opponentStars = opponentStars;
    results->playedCharId = CharacterManager::Instance()->SelectedCharacter()->ID;
    // Needs at least one enemy in the mode data, since front() is taken unchecked.
    results->opponentCharId = _config->ModeData->GetAllEnemies().front()->ID;
    results->sceneID = _config->ModeData->LevelID;
    return results;
}

void BattleManager::ReportCampaignResult()
{
    const Ptr<CampaignData> node = _config->Campaign;
    const Ref<CharacterManager> heroes = CharacterManager::Instance();
    const Ptr<UserStat> stat = ClientManager::Instance()->UserStat();
    // Read before the request goes out, while the node still shows whether it had been completed
    // before this battle.
    if (_victory && !IsCompleted(*node))
        _awardQuest = true;

    _resultsConfig = New<UI::ResultsConfig>();
    _resultsConfig->Win = _victory;
    // Level, XP and a new Character made from the selected one are stored now, so the results can
    // set the state before the battle against the state after it.
    _resultsConfig->OldUserLevel = stat->Level;
    _resultsConfig->OldUserXP = stat->XP;
    _resultsConfig->OldCharacter = New<Character>(heroes->SelectedCharacter());
    _resultsConfig->CampaignData = node;
    heroes->StoreCurrentCharacters();
    heroes->StoreOldTeamConfig();

    CampaignManager::CompleteCampaignConfig request{.Data = node, .IsEventBattle = IsEventBattle()};
    if (IsEventBattle())
        request.HealthUsed = EventHealthUsed();

    const int stars = GetStarRating(_victory);
    const auto onAnswer = [this, stars](Ptr<ResponseError> error, Ptr<CampaignCompletedResponse> result) {
        _waitOnServer = false;
        // An error that is no verdict means that the result is kept, and the battle ends as usual.
        // A verdict, or an answer without a result, leads to the main mode; Result then stays
        // null, which tells CompleteBattle to stop.
        if (error && !IsVerdict(error))
            OnCampaignKept(stars);
        else if (error || !result)
            GameModeManager::Instance()->SetMode(GameModeType::MainMode, {}, {}, false);
        else
            OnCampaignCompleted(result, stars);
    };
    _waitOnServer = true;
    CampaignManager::Instance()->CompleteCampaign(request, stars, WhileAlive(this, onAnswer));
}

void BattleManager::OnCampaignCompleted(const Ptr<CampaignCompletedResponse>& result, int stars)
{
    GameEventsManager::Instance()->BroadcastMessage("BATTLE_COMPLETE");
    _resultsConfig->Result = result;
    // Set from the drops alone, also after a loss. The chest is created only on a victory, so
    // CompleteBattle tests both.
    _hasChest = !IsEventBattle() && !result->Drops().IsEmpty();
    ReportBattleResultAnalytics(stars);
    if (_victory && _hasChest)
        CreateChest();
}

void BattleManager::OnCampaignKept(int stars)
{
    // The battle still ends as it would: what it knows itself, the outcome and its stars, shows, and the results say
    // that what the server grants comes once it has counted the result. No chest: its drops are the server's.
    _resultsConfig->Kept = true;
    // An empty response rather than null: CompleteBattle takes a null Result for a failed report,
    // and ShowResultsRoutine would wait on it without end.
    _resultsConfig->Result = New<CampaignCompletedResponse>();
    ReportBattleResultAnalytics(stars);
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::KEPT_RESULT_COUNTED, this, &BattleManager::OnKeptResultCounted);
}

void BattleManager::OnKeptResultCounted()
{
    // The exchange lets only the first notice through; later ones find Kept already false.
    if (_resultsConfig && std::exchange(_resultsConfig->Kept, false))
        _resultsConfig->CountedSince = true;
}

int BattleManager::EventHealthUsed() const
{
    // With 30 of 100 health left this is 70; a dead player gets a fixed value instead.
    return _player->Dead() ? EventBattleUtility::DeadHealthUsed : _player->MaxHealth - _player->Health;
}

void BattleManager::CreateChest()
{
    _waitOnChest = true;
    // The old chest goes at once, but _currentChest is replaced only when OnChestReady runs.
    if (_currentChest)
        Destroy(_currentChest->Object());
    RewardChestUtility::CreateClickableChest(RewardChestUtility::CampaignTreasureToChestName(TreasureKey()),
        WhileAlive(this, [this](Ref<RewardChestBase> chest) { OnChestReady(chest); }));
}

void BattleManager::OnChestReady(const Ref<RewardChestBase>& chest)
{
    _waitOnChest = false;
    _currentChest = chest;
    // Without a chest to tap, the results must come by themselves.
    _hasChest = chest != nullptr;
    if (!chest)
        return;

    chest->Object()->SetActive(true);
    chest->GetOrAddComponent<SuperCamTarget>()->TargetType = SuperCamCommon::PlayerTypes::PLAYER;
    // Earlier targets are dropped first, leaving the chest as the camera's only one.
    SuperCamManager::ClearTargets();
    SuperCamManager::AddTarget(chest->Object());
    chest->Init({.ChestID = TreasureKey(),
        .Rewards = _resultsConfig->Result->Drops(),
        .Stage = SceneObject::Find("chest_position")});
    StartChestsLesson();
}

void BattleManager::StartChestsLesson() const
{
    const Ptr<CampaignData> node = _config->Campaign;
    // No lesson starts while another tutorial is running.
    if (!Setup::FTEEnabled || !node || FtueManager::Instance()->InTutorial())
        return;
    if (const std::string lesson = FtueManager::GetNextAvailableFTE(BattleMode::TutorialPrefix(*node), true);
        !lesson.empty())
        FtueManager::StartFTE(lesson);
}

void BattleManager::OnChestTapped()
{
    if (!_currentChest)
        return;

    _waitingForChestOpen = false;
    FtueManager::Instance()->OnChestOpened();
    // The path to the results runs through two callbacks, the chest's opening and the end of the
    // reveal. Both are tied to this manager's lifetime, since either may come late.
    _currentChest->Open(WhileAlive(this, [this](const RewardChestBase::Rewards& rewards) {
        const auto reveal = New<TreasureOpeningConfig>();
        reveal->Treasures = RewardChestUtility::ConsumableToTreasure(rewards);
        reveal->ShowTreasureSummary = false;
        // Lifts the music duck set below and is the only step on this path that shows the results,
        // so it must be set before the screen opens.
        reveal->OnComplete = WhileAlive(this, [this] {
            DuckMusic(1, RevealDuckTime);
            ShowResults();
        });
        DuckMusic(RevealMusicDuck, RevealDuckTime);
        RewardChestUtility::ShowTreasureOpenScreen(reveal, UILayer::SCREEN);
    }));
}

void BattleManager::PlayOutro()
{
    // After a loss there may be several winners, and all of the opponent's living actors are
    // turned to face front.
    const Actors winners = _victory ? Actors{GetPlayerActor(true)} : LivingActorsOf(OPPONENT_TAG);
    for (const Ref<ActorController>& winner : winners) {
        if (!winner)
            continue;
        winner->Object()->SetLocalEulerAngles(Vec3(0));
        if (winner != _player)
            continue;

        // PVP starts the win music at once; elsewhere it follows the victory intro, through the
        // callback.
        if (IsPVP())
            PlayWinMusic();
        else
            winner->PlayAnimState(ActorController::VICTORY_INTRO_ID, {}, [](const auto&...) { PlayWinMusic(); });
    }
}

void BattleManager::ShowResults()
{
    StartRoutine(ShowResultsRoutine());
}

Routine BattleManager::ShowResultsRoutine()
{
    // Battles that send no campaign report have no results window here and go straight to the quit
    // step.
    if (!ReportsToServer() || !_config->Campaign) {
        OnConfirmQuit();
        co_return;
    }

    co_await Until([this] { return _resultsConfig && _resultsConfig->Result; });
    if (IsEventBattle())
        ShowEventResults();
    else
        ShowCampaignResults();
}

void BattleManager::ShowCampaignResults()
{
    const auto onOpen = [this](Ref<UI::BattleResultsPopupController> popup) {
        // Rated when the popup opens, from the actors as they are at that moment.
        _resultsConfig->StarRating = GetStarRating(_victory);
        popup->Init(_resultsConfig, WhileAlive(this, [this] { OnConfirmQuit(); }),
            WhileAlive(this, [this] { OnConfirmReplay(); }));
    };
    WindowsManager::OpenAsync<UI::BattleResultsPopupController>(
        _victory ? CM::BATTLE_RESULTS_TEMPLATE : CM::BATTLE_RESULTS_LOSE_TEMPLATE, UILayer::POPUP,
        WhileAlive(this, onOpen));
}

void BattleManager::ShowEventResults()
{
    // Recorded before the window is requested, so the character's used health is up to date when
    // it opens.
    EventBattleUtility::SetCharacterHealthUsed(_player->CharacterBase()->ID, EventHealthUsed());

    const auto onOpen = [this](Ref<IEventResultsWindow> window) {
        window->Init(_resultsConfig, WhileAlive(this, [this] { OnConfirmQuit(); }));
    };
    WindowsManager::OpenAsync<IEventResultsWindow>(
        _victory ? CM::RAINBOW_ROAD_RESULTS_WIN_TEMPLATE : CM::RAINBOW_ROAD_RESULTS_LOSE_TEMPLATE, UILayer::POPUP,
        WhileAlive(this, onOpen));
}
