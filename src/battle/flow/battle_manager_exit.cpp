/*
 * Covers what follows a lost, replayed or abandoned battle. A revival waits until the lead has
 * finished dying, revives position 0 and resumes the fight in OnPlayerRevived. A replay fades out,
 * starts the campaign node again if the server takes part, clears the old battle and runs Init
 * once more. Leaving goes through OnConfirmQuit, which picks one destination by who started the
 * battle, its type and _quitByPlayer; the methods it calls hand the outcome to the next mode in a
 * config.
 */
#include "battle/flow/battle_manager.h"

#include "app/launcher/demo_flow.h"
#include "app/modes/campaign_mode_config.h"
#include "app/modes/event_campaign_mode_config.h"
#include "app/modes/proto_mode.h"
#include "app/modes/pvp_mode_config.h"
#include "app/setup.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/flow/level_info_list.h"
#include "battle/rules/utility/sides.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/constant_data.h"
#include "core/random_utility.h"
#include "engine/assets/content.h"
#include "fx/props/fx_prop_manager.h"
#include "platform/device/screen.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/super_cam_manager.h"
#include "progression/campaign_manager.h"
#include "progression/chests/reward_chest_base.h"
#include "progression/event_battle_utility.h"
#include "progression/kept_hero_health.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/popups/revive_popup_controller.h"
#include "ui/battle/results_config.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"

using namespace ConstantsManager;

namespace {

constexpr float DefaultHealthKeptOnQuit = 0.5f;

void SwitchTo(GameModeType mode, Ptr<BaseModeConfig> config)
{
    GameModeManager::Instance()->SetMode(mode, std::move(config), {}, false);
}

const char* QuitMessage(FightType fightType, bool isEventBattle)
{
    // Only a normal fight tells event battles apart. Types not listed here share the PVP text.
    switch (fightType) {
    case FightType::TYPE_NORMAL:
        return isEventBattle ? "ID_QUITBATTLE_RAINBOW_MESSAGE" : "ID_QUITBATTLE_MESSAGE";
    case FightType::TYPE_PVP_TRAINING:
        return "ID_QUITGAME_MESSAGE";
    default:
        return "ID_QUITBATTLE_PVP_MESSAGE";
    }
}

void PlayLevelMusic()
{
    const auto level = LevelInfoList::Instance()->ActiveLevel();
    // Nothing is played when no level is active or the audio manager does not exist yet.
    if (level && AudioManager::Instance())
        AudioManager::Instance()->PlayMusic(level->defaultMusic, level->musicVolume);
}

}  // namespace

bool BattleManager::CanRevivePlayer() const
{
    // One revival is allowed, and only after a defeat in a battle that the server knows of and
    // that is not PVP. RevivePlayer sets _revivedOnce, which closes this off for the next defeat.
    return !_victory && !_revivedOnce && ReportsToServer() && !IsPVP();
}

void BattleManager::ShowRevive()
{
    PostBattleEvent(BattleManagerEvents::SHOW_REVIVE);
    const auto onOpen = [this](Ref<UI::RevivePopupController> popup) {
        popup->Init(WhileAlive(this, [this] { OnGiveUp(); }), WhileAlive(this, [this] { RevivePlayer(); }));
    };
    WindowsManager::OpenAsync<UI::RevivePopupController>(
        CM::BATTLE_REVIVE_TEMPLATE, UILayer::POPUP, WhileAlive(this, onOpen));
}

void BattleManager::RevivePlayer()
{
    // Recorded at once and not when the revival completes, so a second offer is ruled out while
    // the lead is still falling.
    _revivedOnce = true;
    WaveComplete = false;
    SuperCamManager::PlaySequence(SuperCamManager::DEFAULT_IDLE_SEQUENCE);
    StartRoutine(ReviveLead());
}

Routine BattleManager::ReviveLead()
{
    // A quick player has paid before the lead has finished falling, and the dying cannot be revived.
    co_await While([this] { return _player->ActorState() == ActorStates::DYING; });
    ReviveActor(0, PLAYER_TAG, [this] { OnPlayerRevived(); });
}

void BattleManager::OnPlayerRevived()
{
    ++battleStats.total_revives_used;
    // The props left from the defeat are cleared before the fight phase begins again.
    GetComponent<FXPropManager>()->ClearPool();
    _battleState = BattleStates::RUNNING;
    ChangeBattlePhase(BattlePhases::FIGHT);
    // A lead who fell with the last foe of the wave comes back to an empty field: the wave is over, as it would have
    // been had the lead stood, and no foe is left to take a turn.
    if (!GetNextEnemyAttacker() && !_completeFlowStarted) {
        _completeFlowStarted = true;
        CompleteWave();
        return;
    }
    _hud->ToggleDisplay(true);
}

void BattleManager::ReviveActor(int positionIndex, std::string_view ownerID, Callback onRevived)
{
    // The match is on the actor's own position, not on its place in the list: with only position 2
    // fallen, asking for 2 finds the first element, and asking for 0 finds none.
    const auto holdsPosition = [positionIndex](const auto& actor) { return actor->PositionIndex == positionIndex; };
    ReviveActor(GameplayUtility::GetReviveableActors(ownerID).Find(holdsPosition), std::move(onRevived));
}

void BattleManager::ReviveActor(Ref<ActorController> target, Callback onRevived)
{
    // Returns without calling onRevived, so a caller must not rely on the callback to go on. An
    // actor still dying is refused, which is why ReviveLead waits first.
    if (!target || target->ActorState() == ActorStates::DYING)
        return;

    const auto onReady = [this, target, onRevived = std::move(onRevived)] {
        // Runs before the caller's callback. For the lead this means that StartTurn has been
        // called before OnPlayerRevived sets the battle running.
        OnActorRevived(target);
        if (onRevived)
            onRevived();
    };
    // The actor is put back into play by the factory before its revival starts.
    _factory->Reactivate(target);
    target->Revive(WhileAlive(this, onReady), true);
}

void BattleManager::ReviveRandomAlly(std::string_view ownerID, Callback onRevived)
{
    const Actors fallen = GameplayUtility::GetReviveableActors(ownerID);
    // With nobody to revive, nothing happens and the callback is not called.
    if (!fallen.IsEmpty())
        ReviveActor(fallen[RandomUtility::RandRange_Deterministic(0, fallen.Count())], std::move(onRevived));
}

void BattleManager::OnActorRevived(const Ref<ActorController>& actor)
{
    if (actor->IsPC())
        GetPlayerActor(true)->StartTurn();
    else
        CreateActorUIDisplay(actor);
}

void BattleManager::OnConfirmReplay()
{
    StartRoutine(RestartBattle());
}

Routine BattleManager::RestartBattle()
{
    // Sets the flag and tests its old value in one step, so a second confirmation during a restart
    // ends here instead of clearing the battle twice.
    if (std::exchange(_restarting, true))
        co_return;

    // Must be set before the fade begins, because RestartCampaignNode clears it from the fade's
    // callback. Set afterwards, it could overwrite that and leave the routine waiting.
    _fading = true;
    WindowsManager::Instance()->FadeOutToLoadingView(WhileAlive(this, [this] { RestartCampaignNode(); }));
    co_await While([this] { return _fading; });

    // The old actors, bars, handlers and HUD go before Init runs again, so the new battle does not
    // share the scene or its events with the old one.
    ClearForRestart();
    Init(_config);
    engine::Content::UnloadUnused();
    PlayLevelMusic();
    co_await NextFrame();

    _restarting = false;
    platform::Screen::SetSleepTimeout(platform::Screen::NeverSleep);
    StartBattleIntro();
    WindowsManager::Instance()->FadeInFromLoadingView();
}

void BattleManager::RestartCampaignNode()
{
    if (!ReportsToServer()) {
        _fading = false;
        return;
    }

    const auto onAnswer = [this](Ptr<ResponseError> error, const List<std::string>& /*drops*/) {
        // On an error _fading stays true on purpose of the wait: RestartBattle does not get past
        // it, and the battle is left instead of being rebuilt for a node that did not start.
        if (error)
            OnConfirmQuit();
        else
            _fading = false;
    };
    CampaignManager::Instance()->StartCampaign(_config->Campaign, WhileAlive(this, onAnswer));
}

void BattleManager::ClearForRestart()
{
    _factory->ClearPool();
    _factory->ClearInactive();
    if (_currentChest)
        Destroy(_currentChest->Object());
    DestroyActorDisplays();
    GetComponent<FXPropManager>()->ClearPool();
    _superCam->Object()->SetActive(false);
    UnregisterHandlers();
    DropHud();
}

void BattleManager::QuitBattle()
{
    if (Setup::LoadDemo) {
        // Back to the first demo, which also makes ReturnToLauncher ask for the fader. The demo
        // quits without asking the player.
        DemoFlow::DemoIndex = 0;
        OnConfirmQuit();
        return;
    }

    const auto quit = [this] {
        // Set only once the player confirms. It separates a forfeit from a finished ranked match,
        // and makes LeaveEventBattle charge health.
        _quitByPlayer = true;
        OnConfirmQuit();
    };
    Alert::Show({
        .Title = Localize("ID_QUITBATTLE_TITLE"),
        .Message = Localize(QuitMessage(GetFightType(), IsEventBattle())),
        .WindowActions = {WhileAlive(this, quit)},
        .ButtonInfo = {Localize("ID_QUITGAME_QUIT")},
        .UILayer = UILayer::POPUP,
    });
}

void BattleManager::OnConfirmQuit()
{
    const FightType fightType = GetFightType();
    const bool isRanked = fightType == FightType::TYPE_PVP || fightType == FightType::TYPE_PVP_ASYNC;

    // The order decides. A battle begun from the launcher returns there whatever its type, and a
    // tutorial battle goes on to the next one before the fight type is looked at. A ranked match
    // is a forfeit only if the player quit; otherwise its result screen follows.
    if (WasStartedByLauncher())
        ReturnToLauncher();
    else if (Setup::FTEEnabled && InTutorialBattle())
        LeaveTutorialBattle();
    else if (isRanked && _quitByPlayer)
        ForfeitMatch(true);
    else if (isRanked)
        InitPVPPostBattleScreen();
    else if (fightType == FightType::TYPE_PVP_TRAINING)
        SwitchTo(GameModeType::PVPMode, New<PVPModeConfig>());
    else if (IsEventBattle())
        LeaveEventBattle();
    else
        LeaveCampaignBattle();
}

bool BattleManager::WasStartedByLauncher()
{
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    // Without a mode manager, or with mode data of another type, the answer is false and the
    // battle counts as an ordinary one.
    const auto battle = modes ? modes->CurrentModeData.As<BaseModeConfig>() : nullptr;
    return battle && battle->PrevModeType == GameModeType::ProtoMode;
}

bool BattleManager::ReportsToServer()
{
    return Setup::ShouldCallServer() && !WasStartedByLauncher();
}

void BattleManager::ReturnToLauncher() const
{
    // Used without a check, so this may be called only after WasStartedByLauncher has returned
    // true.
    const auto battle = GameModeManager::Instance()->CurrentModeData.As<BaseModeConfig>();
    const auto before = battle->PrevModeData.As<ProtoMode::Config>();
    const auto config = New<ProtoMode::Config>();
    config->WindowToLoad = ProtoMode::LauncherWindow();
    // The launcher's own window comes first; the one from the earlier config is used only if that
    // is empty.
    if (config->WindowToLoad.empty() && before)
        config->WindowToLoad = before->WindowToLoad;
    if (config->WindowToLoad == ProtoMode::DemoScreen) {
        DemoFlow::LastFightWon = _victory;
        config->UseFader = DemoFlow::DemoIndex == 0;
    }
    SwitchTo(GameModeType::ProtoMode, config);
}

void BattleManager::LeaveTutorialBattle()
{
    const auto loadNext = [] { FtueManager::LoadNextFTEBattle(false); };
    const Ptr<CampaignData> node = _config->Campaign;
    // A missing outro and an empty one are treated alike, so the dereference below is reached only
    // when there is text.
    if (node->DialogOutro.value_or("").empty())
        loadNext();
    else
        FtueManager::LoadBattleDialogue(node, *node->DialogOutro, loadNext);
}

void BattleManager::LeaveEventBattle()
{
    if (_quitByPlayer) {
        // Despite its name, the constant is the share of its health that the hero keeps.
        const float share = Tables()->Constants->GetFloatConstant(
            DataConstants::RAINBOW_ROAD_INITIAL_HEALTH_REMOVE, DefaultHealthKeptOnQuit);
        // Rounded up, so a living hero keeps at least 1 for any share above zero. With a share of
        // 0.5, Health 401 and MaxHealth 1000, 200.5 becomes 201 kept, and 799 is recorded as used.
        const int kept = base::CeilToInt(static_cast<double>(share * static_cast<float>(_player->Health)));
        const std::string& hero = _player->CharacterBase()->ID;
        EventBattleUtility::SetCharacterHealthUsed(
            hero, _player->Dead() ? EventHealthUsed() : _player->MaxHealth - kept);
        // Nothing tells the server of a quit: the cost goes with the next wave's completion.
        KeptHeroHealth::Keep(hero, EventBattleUtility::GetCharacterHealthUsed(hero));
    }

    const auto config = New<EventCampaignModeConfig>();
    if (_resultsConfig && _resultsConfig->Win)
        config->CompletedCampaign = _config->Campaign;
    SwitchTo(GameModeType::EventCampaignMode, config);
}

void BattleManager::LeaveCampaignBattle()
{
    const auto config = New<CampaignModeConfig>();
    if (const Ptr<CampaignData> node = _config->Campaign) {
        config->ChapterToLoad = node->Chapter;
        config->DifficultyToLoad = node->Difficulty;
    }
    // A player who quits while the result is on its way has none yet.
    if (std::exchange(_awardQuest, false) && _resultsConfig->Result) {
        config->CompletedCampaign = _config->Campaign;
        config->NewChapterUnlocked = _resultsConfig->Result->NewChapterUnlocked;
        config->LastAvailableChapterComplete = _resultsConfig->Result->LastAvailableChapterComplete;
    }
    SwitchTo(GameModeType::CampaignMode, config);
}
