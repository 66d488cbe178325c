/*
 * Runs a battle from its intro through the change from one wave to the next, as coroutines that
 * wait frame by frame on flags. StartBattleIntroRoutine plays the entrances and the callout, then
 * opens the fight; CompleteWaveRoutine records an ended wave and goes on to CompleteBattle or to
 * ChangeWave, which builds the next wave behind the loading view. Steps that end by callback are
 * turned into flags by Raise, and the routines poll those with FramesWhile. CurrentWaveIndex moves
 * on in LeaveWave, before BuildNextWave reads it to choose the opponents.
 */
#include "battle/flow/battle_manager.h"

#include "app/modes/battle_mode_data.h"
#include "base/format.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/actors/actor_specifications.h"
#include "battle/flow/i_pvp_vs_window.h"
#include "battle/flow/level_info_list.h"
#include "battle/rules/hazards/hazard_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/services/pvp_service.h"
#include "engine/assets/content.h"
#include "engine/scene/time.h"
#include "fx/actor/actor_cinematic_manager.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/super_cam_manager.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/callouts/callout_controller.h"
#include "ui/framework/windows/windows_manager.h"

using namespace ConstantsManager;

namespace {

// Seconds between opening the versus window and calling its Intro.
constexpr float VersusIntroDelay = 1;
constexpr float ReadyCheckDelay = 1;
/// The new wave is already running in when the screen clears.
constexpr float RunInHeadStart = 0.25f;

/// Unlike `While`, this lets at least one frame pass. A wave ends in the middle of a hit, which must finish first.
Routine FramesWhile(std::function<bool()> test)
{
    co_await NextFrame();
    co_await While(std::move(test));
}

bool IsCinematicPlaying()
{
    return ActorCinematicManager::Instance()->IsCinematicPlaying();
}

}  // namespace

// Sets the flag at once and returns the callback that lowers it. As an argument it is evaluated
// before the call it is passed to, so a step that finishes immediately still lowers a flag already
// raised, and the wait after it can end. Steps that overlap must not share a flag, since the first
// to finish would lower it for both.
BattleManager::Callback BattleManager::Raise(Flag flag)
{
    this->*flag = true;
    return WhileAlive(this, [this, flag] { this->*flag = false; });
}

Routine BattleManager::DelayRoutine(float time, Callback callback)
{
    co_await Seconds(time);
    if (callback)
        callback();
}

void BattleManager::ChangeBattlePhase(BattlePhases phase)
{
    // The exchange stores the new phase and yields the old one, so listeners hear only real
    // changes. Going from INTRO to FIGHT posts FIGHT, setting FIGHT again posts nothing, and
    // TRANSITION then posts NONE.
    if (std::exchange(_battlePhase, phase) != phase)
        PostBattleEvent(phase == BattlePhases::FIGHT ? BattleManagerEvents::FIGHT : BattleManagerEvents::NONE);
}

bool BattleManager::IsWaveComplete() const
{
    return !GetPlayerActor(true) || !GetNextEnemyAttacker();
}

bool BattleManager::IsBattleComplete() const
{
    // The index counts from zero: with three waves, index 2 gives 2 + 1 >= 3. That already holds
    // while the last wave is being fought, so the answer means the end of the battle only once a
    // wave is over.
    return CurrentWaveIndex + 1 >= _config->WaveCount || !GetPlayerActor(true);
}

void BattleManager::StartBattleIntro()
{
    StartRoutine(StartBattleIntroRoutine());
}

Routine BattleManager::StartBattleIntroRoutine()
{
    WaveComplete = false;
    ChangeBattlePhase(BattlePhases::INTRO);
    StartIntroShow();
    StartFrameCounter();
    if (IsPVP()) {
        const Ref<IPVPVSWindow> versus = OpenVersusWindow();
        versus->Init(_config->ModeData);
        StartRoutine(DelayRoutine(VersusIntroDelay, [versus] {
            if (versus)
                versus->Intro();
        }));
    }
    HideActorDisplays();
    PostBattleEvent(BattleManagerEvents::START);

    co_await FramesWhile(IsCinematicPlaying);
    // StartIntroShow plays the camera sequence only when no cinematic runs, so after a cinematic
    // this flag is already down.
    co_await FramesWhile([this] { return _playingIntroSequence; });
    if (CurrentWaveIndex == 0)
        _battleLength = 0;
    co_await Seconds(GetActorIntroUIDelay());

    StartWaveIntro(Raise(&BattleManager::_playingWaveIntro));
    co_await FramesWhile([this] { return _playingWaveIntro; });
    co_await AwaitPeer();

    ChangeBattlePhase(BattlePhases::FIGHT);
    StartFirstTurn();
}

void BattleManager::StartIntroShow()
{
    BeginActorIntros({});
    // Raise is not reached when a cinematic plays, so a flag left up from before would hold
    // StartBattleIntroRoutine.
    _playingIntroSequence = false;
    PlayCinematics();
    if (!IsCinematicPlaying()) {
        SuperCamManager::PlaySequence(
            LevelInfoList::Instance()->GetLevelIntroSequence(_config->LevelID, GetFightType()),
            Raise(&BattleManager::_playingIntroSequence));
    }
}

void BattleManager::PlayCinematics()
{
    const Ref<ActorCinematicManager> cinematics = ActorCinematicManager::Instance();
    cinematics->QueueCinematics(
        ActorCinematicManager::GetCinematicsFromActors(Pool()), IntroCinematicID(), _config->LevelID);
    cinematics->PlayQueue();
}

// BeginActorIntro and PlayCinematics both take the id from here, so an actor is kept from running
// in on account of the same cinematic that is queued.
std::string BattleManager::IntroCinematicID() const
{
    return InTutorialBattle() ? "intro_fte" : "intro";
}

Ref<IPVPVSWindow> BattleManager::OpenVersusWindow()
{
    return WindowsManager::Open<IPVPVSWindow>(CM::PVP_VS_SCREEN_TEMPLATE, UILayer::POPUP);
}

Routine BattleManager::AwaitPeer()
{
    if (!IsServerMatch())
        co_return;

    LiveMatch()->SendMatchReady();
    // Other server matches send the ready message and go on without waiting for an answer.
    if (_config->ModeData->FightType == FightType::TYPE_PVP) {
        // Both peers hear "startGame" at once, and begin the fight as they do, whoever was ready first.
        const float due = engine::Time::Now() + ReadyCheckDelay;
        co_await Until([due] { return !LiveMatch() || LiveMatch()->IsReady() || engine::Time::Now() >= due; });
        co_await LiveMatch()->WaitingForReady({});
    }
}

void BattleManager::BeginActorIntros(Callback cb)
{
    const Actors actors = Pool();
    // The copies of this callback share one counter, set to the full count before the first actor
    // starts, so actors that arrive at once cannot end it early. With three actors, two placed
    // directly and one running, it goes 3, 2, 1, and cb is called when the runner arrives. Each
    // actor must therefore report exactly once.
    const Callback onArrival = [pending = New<int>(actors.Count()), cb = std::move(cb)] {
        if (--*pending == 0 && cb)
            cb();
    };
    for (const Ref<ActorController>& actor : actors)
        BeginActorIntro(actor, onArrival);
}

void BattleManager::BeginActorIntro(const Ref<ActorController>& actor, const Callback& onArrival)
{
    const Ref<SceneObject> start = actor ? GetObjectStartPosition(actor->OwnerID, actor->PositionIndex) : nullptr;
    // A null actor has no start either, so the first test keeps Dead from being called on it.
    // Actors that are skipped still report, or the count would never reach zero.
    if (!start || actor->Dead()) {
        onArrival();
        return;
    }

    const Ref<ActorSpecifications> spec = actor->ActorSpec();
    // An actor runs in only if the level lets its side do so, its specification asks for it and it
    // has no intro cinematic here; otherwise it is put in place directly.
    const bool runsIn = LevelInfoList::Instance()->HasRunIntro(actor->OwnerID, _config->LevelID) && spec
        && spec->RunToStartingPosition && !spec->CanPlayCinematic(IntroCinematicID(), _config->LevelID);
    if (runsIn) {
        actor->RunToPoint(start->Position(), onArrival);
    } else {
        actor->Object()->SetPosition(start->Position());
        onArrival();
    }
    // This does not wait for the arrival: a runner gets it while the run is still reported through
    // the callback.
    actor->BattleIntro();
}

// The delays overlap, so the longest counts and not the sum: 0.5 and 1.2 give 1.2. Without
// specifications it is 0.
float BattleManager::GetActorIntroUIDelay() const
{
    float longest = 0;
    for (const Ref<ActorController>& actor : Pool()) {
        if (actor->ActorSpec())
            longest = std::max(longest, actor->ActorSpec()->IntroUIDelay);
    }
    return longest;
}

bool BattleManager::CanPlayDefaultIntro() const
{
    return !Pool().Any([](const auto& actor) { return actor->ActorSpec() && actor->ActorSpec()->HasBattleIntro; });
}

void BattleManager::StartWaveIntro(Callback onWaveCalloutComplete)
{
    // Input to the rest of the flow hangs on this callback: without a HUD it stops here, and next
    // is not called. The displays hidden by the intro or by RevealWave are shown again before next
    // runs.
    const Callback onComplete = WhileAlive(this, [this, next = std::move(onWaveCalloutComplete)] {
        if (!_hud)
            return;
        _battleState = BattleStates::RUNNING;
        ShowActorDisplays();
        _hud->ToggleDisplay(true);
        if (next)
            next();
    });

    AudioManager::PlaySound("battle_wave_1");
    if (IsPVP())
        OpenVersusWindow()->OnBattleReadyToStart(onComplete);
    else
        ShowWaveCallout(onComplete);
}

void BattleManager::ShowWaveCallout(Callback onComplete)
{
    const bool isEvent = IsEventBattle();
    // Outside events the banner counts from one, so index 0 is announced as wave 1. An event
    // brings its own wave number, which is shown unchanged.
    const int wave = isEvent ? _config->ModeData->CurrentEventBattleWave : CurrentWaveIndex + 1;
    const Ref<UI::CalloutController> callout
        = UI::CalloutController::ShowText(isEvent ? CM::RAINBOW_START_TEMPLATE : CM::WAVE_START_TEMPLATE, Vec3(0), 0,
            Format(Localize("ID_CALLOUT_WAVE"), wave), std::move(onComplete));
    if (!isEvent)
        return;

    if (callout)
        callout->DisplayHazard(HazardManager::GetFirstHazard());
    _hud->UpdateHazardDisplay();
}

void BattleManager::StartFirstTurn()
{
    StartRoutine(ActorBattleReadyRoutine([this] { StartTurn(); }));
}

Routine BattleManager::ActorBattleReadyRoutine(Callback callback)
{
    // The actors get ready one after another, so the callback waits for the sum of their routines.
    // The dead are passed over, and with nobody to wait for it is called straight away.
    for (const Ref<ActorController>& actor : Pool()) {
        if (actor && !actor->Dead())
            co_await actor->BattleReadyRoutine({});
    }
    if (callback)
        callback();
}

void BattleManager::CompleteWave()
{
    StartRoutine(CompleteWaveRoutine());
}

Routine BattleManager::CompleteWaveRoutine()
{
    WaveComplete = true;
    // Recorded before the quit test, so a wave that ends as the player leaves is still counted.
    RecordWave();
    if (IsQuitting())
        co_return;
    if (IsBattleComplete())
        ResetGameTime();

    co_await FramesWhile([this] { return CheckActorState(ActorStates::DYING, OPPONENT_TAG); });

    // The next wave waits for the bodies to sink; the end of the battle does not. A fallen lead never sinks.
    while (!IsQuitting() && CheckActorIsDying()) {
        co_await NextFrame();
        // Asked again after each frame, because the player's actor may be gone by then, which also
        // ends the battle.
        if (IsBattleComplete())
            break;
    }
    if (!IsQuitting())
        co_await (IsBattleComplete() ? CompleteBattle() : ChangeWave());
}

Routine BattleManager::ChangeWave()
{
    LeaveWave();
    co_await Seconds(WAVE_COMPLETE_FADE_DELAY);
    if (IsQuitting())
        co_return;

    WindowsManager::Instance()->FadeOutToLoadingView(Raise(&BattleManager::_fading), {}, false);
    // RevealWave raises the same flag for the fade in, so the fade out must be over before that.
    co_await FramesWhile([this] { return _fading; });
    if (IsQuitting())
        co_return;

    BuildNextWave();
    co_await NextFrame();
    if (IsQuitting())
        co_return;

    // Runs a frame after BuildNextWave has destroyed the leftovers and built the opponents, so
    // what the new wave uses is already loaded.
    engine::Content::UnloadUnused();
    _turnManager->Init(Pool(), -1);
    co_await NextFrame();

    _hud->SetUpRibbonBar();
    Preload(true);
    RegisterHandlers();
    BeginActorIntros(Raise(&BattleManager::_runningIn));
    PlayCinematics();
    co_await Seconds(RunInHeadStart);
    if (IsQuitting())
        co_return;

    RevealWave();
    // The banner waits for the entrances, as it does at the start: it would fall across a face that the camera holds.
    co_await FramesWhile([this] { return _runningIn || _fading || IsCinematicPlaying(); });

    // The routine does not wait for the callout as the battle's intro does; the first turn is
    // started from its callback, while the state below is set here.
    StartWaveIntro([this] { StartFirstTurn(); });
    if (IsQuitting())
        co_return;
    WaveComplete = false;
    _battleState = BattleStates::RUNNING;
    ChangeBattlePhase(BattlePhases::FIGHT);
    _completeFlowStarted = false;
    StartFrameCounter();
}

void BattleManager::LeaveWave()
{
    const Ref<LevelInfoList> levels = LevelInfoList::Instance();
    if (levels->HasRunOutro(PLAYER_TAG, _config->LevelID))
        SuperCamManager::PlaySequence(levels->GetWaveTransitionOutSequence(_config->LevelID, GetFightType()));
    // A card held open as the wave ends is cut off in its outro, and its dimmer would cover the next wave's hand.
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    windows->CloseAllWindows(UILayer::POPUP);
    windows->RefreshDimmer();

    _battleState = BattleStates::LOADING;
    ChangeBattlePhase(BattlePhases::TRANSITION);
    BeginActorRunToNextFight(PLAYER_TAG);
    _lastTargetOfPC = {};
    // With three waves the index goes 0, 1, 2 and stays at 2. IsBattleComplete speaks of the
    // coming wave from here on, which is why CompleteWaveRoutine asks it before ChangeWave starts.
    CurrentWaveIndex = base::Clamp(CurrentWaveIndex + 1, 0, _config->WaveCount - 1);
}

void BattleManager::BuildNextWave()
{
    _hud->RibbonBar->ClearState();
    SuperCamManager::PlaySequence(SuperCamManager::DEFAULT_IDLE_SEQUENCE);

    const BattleConfiguration::Placements opponents = _config->GetEnemyPlacementsByWave(CurrentWaveIndex);
    PositionPlacements(opponents, OPPONENT_TAG);
    ResetActorsToStartPositions(PLAYER_TAG);
    _factory->ConstructActors(opponents, OPPONENT_TAG);
    // The pool holds the player's surviving team as well as the new opponents, so both go through
    // this.
    for (const Ref<ActorController>& actor : Pool()) {
        actor->InitComplete();
        actor->ResetAbilityQueue();
    }

    // The list is emptied before the first object is destroyed, so anything added to it meanwhile
    // belongs to the next transition and cannot disturb this loop.
    for (const Ref<SceneObject>& leftover : std::exchange(RemoveOnWaveTransition, {}))
        Destroy(leftover);
}

void BattleManager::RevealWave()
{
    const Ref<LevelInfoList> levels = LevelInfoList::Instance();
    // A cinematic started by PlayCinematics holds the camera, and the transition would take it
    // away.
    if (!IsCinematicPlaying() && levels->HasRunIntro(PLAYER_TAG, _config->LevelID))
        SuperCamManager::PlaySequence(levels->GetWaveTransitionInSequence(_config->LevelID, GetFightType()));
    HideActorDisplays();
    ChangeBattlePhase(BattlePhases::INTRO);
    WindowsManager::Instance()->FadeInFromLoadingView(Raise(&BattleManager::_fading));

    InitCameraTargets();
    UpdateWaveCounter();
    _hud->MarkDirty();
    ApplyPVPSettings();
}

void BattleManager::BeginActorRunToNextFight(std::string_view ownerID)
{
    if (!LevelInfoList::Instance()->HasRunOutro(ownerID, _config->LevelID))
        return;
    for (const Ref<ActorController>& actor : LivingActorsOf(ownerID))
        actor->RunToNextFight();
}

void BattleManager::ResetActorsToStartPositions(std::string_view ownerID)
{
    for (const Ref<ActorController>& actor : LivingActorsOf(ownerID))
        actor->ResetToBattleStartState();
}
