#pragma once

#include <array>

#include "battle/actors/ability_events.h"
#include "battle/actors/actor_events.h"
#include "battle/actors/owners.h"
#include "battle/flow/battle_configuration.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/battle_input.h"
#include "battle/flow/battle_stats.h"
#include "battle/flow/i_battle_hud_input_listener.h"
#include "battle/flow/turn_manager.h"
#include "battle/rules/effects/property_events.h"
#include "core/safe_int.h"
#include "engine/scene/singleton.h"
#include "presentation/camera/super_cam_listener.h"

class ActorFactory;
class HazardManager;
class IPVPVSWindow;
class RewardChestBase;
struct PVPResultsConfig;

namespace QEL::Client {
struct ResponseError;
}

namespace QEL::Client::Model {
struct CampaignCompletedResponse;
}

namespace QEL::Client::Service {
class PVPService;
struct PVPAction;
}

namespace UI {
class BattleHudController;
class EnemyUIController;
struct ResultsConfig;
}

enum class BattleStates { LOADING, RUNNING, RESULTS, QUITTING, PAUSED };
DESCRIBE_ENUM(BattleStates, LOADING, RUNNING, RESULTS, QUITTING, PAUSED);

enum class BattlePhases { INTRO, FIGHT, TRANSITION, OUTRO_VICTORY, OUTRO_LOSS };
DESCRIBE_ENUM(BattlePhases, INTRO, FIGHT, TRANSITION, OUTRO_VICTORY, OUTRO_LOSS);

/// Directs a battle from its set-up, through its waves and turns, to its result. It exists only while one does.
/// Each group of members below has a source file of its own; docs/battle.md follows a battle through them.
class BattleManager : public Singleton<BattleManager>,
                      public IBattleActorListener,
                      public IAbilityListener,
                      public IPropertyListener,
                      public ISuperCamListener,
                      public IBattleScreenInputListener,
                      public IBattleHUDInputListener {
public:
    using FightType = ::FightType;
    using BattleStates = ::BattleStates;
    using BattlePhases = ::BattlePhases;
    using BattleConfiguration = ::BattleConfiguration;
    using BattleStats = ::BattleStats;
    using BattleWaveStats = ::BattleWaveStats;
    using BattleManagerEventArgs = ::BattleManagerEventArgs;
    using BattleManagerEventCategories = ::BattleManagerEventCategories;
    using BattleManagerEvents = ::BattleManagerEvents;
    using UIEvents = ::UIEvents;

    using Actors = List<Ref<ActorController>>;
    using Callback = std::function<void()>;
    using PVPAction = QEL::Client::Service::PVPAction;

    /// A follow-up of a combo, which runs between two turns.
    struct TurnInterruption {
        /// The source must be alive and not frozen; the target may be dead.
        bool Validate() const;
        bool operator==(const TurnInterruption&) const = default;

        Ref<ActorController> Source;
        Ref<AbilityController> Ability;
        Ref<ActorController> Target;
    };

    static constexpr auto& PLAYER_TAG = Owners::Player;
    static constexpr auto& OPPONENT_TAG = Owners::Opponent;
    static constexpr char STAGE_ID[] = "stage";
    static constexpr char LOOK_POSITION[] = "_look";
    static constexpr char BATTLE_MANAGER_NAME[] = "BattleManager";
    static constexpr char PVP_MANA_BONUS_ID[] = "pvp_mana_bonus";
    static constexpr char PVP_MANA_BONUS_COMPANION_KILL_ID[] = "pvp_mana_bonus_companion_kill";

    static constexpr float IDLE_TIMOUT_THRESHOLD = 8;
    static constexpr float WAVE_COMPLETE_FADE_DELAY = 0.5f;
    static constexpr float TURN_DELAY = 0.25f;
    static constexpr float ATTACK_THRESHOLD = 2;
    static constexpr float ACTOR_SPAWN_OFFSET = 7;
    static constexpr int MAX_COMPANIONS = 2;
    static constexpr int MAX_GAUGE = 1000;
    static constexpr int MAX_ABILITIES = 4;
    static constexpr int MAX_ABILITIES_LOADOUT = 7;
    static constexpr int MAX_CHARMS = 4;
    static constexpr int SPECIAL_MOD_COUNT = 4;
    static constexpr int MAX_BUFFER = 200;

    // Set-up and teardown

    void Init(Ptr<BattleConfiguration> configuration);
    /// Loads the sounds, effects and moves of the actors, so that none is loaded in the middle of a turn.
    void Preload(bool enemiesOnly);
    void CleanBattleManager();
    void CleanBattleWorld();
    void ShutdownBattle();

    BattleStates BattleState() const { return _battleState; }
    void SetBattleState(BattleStates state) { _battleState = state; }
    BattlePhases BattlePhase() const { return _battlePhase; }
    /// `RUNNING`, and in the `FIGHT` phase.
    bool IsFighting() const { return _battleState == BattleStates::RUNNING && _battlePhase == BattlePhases::FIGHT; }
    /// The result is known, or the battle is being left: nobody starts a move any more.
    bool IsOver() const { return _battleState == BattleStates::RESULTS || _battleState == BattleStates::QUITTING; }

    Ptr<BattleConfiguration> Configuration() const { return _config; }
    FightType GetFightType() const { return _config ? _config->fightType : FightType::TYPE_NORMAL; }
    /// Any fight type but the normal one.
    bool IsPVP() const { return GetFightType() != FightType::TYPE_NORMAL; }
    /// Whether another device computes this battle too, so that nothing in it may depend on timing.
    bool IsLive() const { return GetFightType() == FightType::TYPE_PVP; }
    /// A match that the live-match service knows of, which a developer's match is not.
    bool IsServerMatch() const { return IsPVP() && GetFightType() != FightType::TYPE_PVP_DEBUG; }
    bool IsEventBattle() const;
    bool InTutorialBattle() const;

    Ref<ActorFactory> Factory() const { return _factory; }
    Ref<UI::BattleHudController> BattleHud() const { return _hud; }
    Ptr<TurnManager> TurnManagerInstance() const { return _turnManager; }
    Ref<::SuperCamController> SuperCamController() const { return _superCam; }

    /// Set while a rejoined live match replays its history; no event is posted meanwhile.
    static inline bool LoadingPrevGameData = false;

    // The developer launcher's switches.
    static inline bool RandomizeCards = true;
    static inline bool PlayerAIActive = false;
    static inline bool LoadedFromDebugQuickStart = false;
    static inline int ForcedEvo = -1;

    // The actors and their places

    /// From the factory it is the first living actor of the player, who is a companion once the lead has died.
    /// Otherwise it is the lead, alive or dead.
    Ref<ActorController> GetPlayerActor(bool getFromFactory) const;
    /// The first living actor that is not the player's.
    Ref<ActorController> GetNextEnemyAttacker() const;
    Actors GetEnemies(bool ignoreDead) const;
    List<Ref<SceneObject>> GetOwnerObjects(std::string_view ownerID) const;
    /// Whether it is the opposing lead of a match against another player.
    bool ActorIsEnemyPlayer(const Ref<ActorController>& actor) const;
    static std::string GetOpposingOwner(std::string_view ownerID);

    // For these two, an empty owner stands for both sides.
    bool CheckActorState(ActorStates state, std::string_view owner = {}) const;
    /// Whether somebody plays a death outro.
    bool CheckActorIsDying(std::string_view owner = {}) const;
    bool AreAllDead(std::string_view ownerID) const;
    bool AreAllActorsDead() const;
    /// Also true when nobody holds that position.
    bool IsDead(int positionIndex, std::string_view ownerID) const;
    int CurrentAliveEnemyCountInWave() const;
    void KillActor(int positionIndex, std::string_view owner);

    Ref<SceneObject> LevelLayout() const { return _levelLayout; }
    std::string Stage() const { return STAGE_ID + std::to_string(CurrentStage); }
    /// The first active object of that name in the container or, without one, in the scene.
    Ref<SceneObject> GetLocator(std::string_view locatorID, const Ref<SceneObject>& container);
    Ref<SceneObject> GetStageContainer();
    // The formation, and so these two, depend on the number of opponents in the current wave.
    Ref<SceneObject> GetObjectStartPosition(std::string_view ownerID, int posIndex);
    Ref<SceneObject> GetObjectSpawnPosition(std::string_view ownerID, int posIndex);
    /// What that side faces at rest.
    Ref<SceneObject> GetOwnerLookPosition(std::string_view ownerID);

    int CurrentStage = 0;

    // Turns and the battle's speed

    /// Hands the turn to the next actor, unless somebody still holds it.
    void StartTurn();
    /// Runs the next interruption, or else starts the next turn.
    void FinishTurn();
    /// Carries out the knock-backs that wait in the actors' `RibbonMovement`.
    void UpdateTurnShifts();
    void AddTurnInterruption(
        const Ref<ActorController>& source, const Ref<AbilityController>& ability, const Ref<ActorController>& target);
    int GetInterruptCount(const Ref<ActorController>& source, const Ref<AbilityController>& ability,
        const Ref<ActorController>& target) const;
    /// The actors hold their turns while a live match waits for its peer.
    bool PauseTurns() const;

    float GameTimeScale() const { return _gameTimeScale; }
    /// Ignored while the speed is locked.
    void SetBattleTimeScale(float t);
    void SetTimeScaleLock(bool locked) { _timeScaleLocked = locked; }
    void ResetGameTime();
    /// Takes an index of `BattleTimeScales`.
    void RefreshFastForwardAudio(int speedIndex);

    static constexpr std::array<float, 3> BattleTimeScales{1, 2, 3};
    int TurnCount = 0;  ///< The turns that all actors together have started.

    // The event bus

    /// A listener that registers again moves to the end.
    void RegisterBattleEventHandler(const Ref<IBattleManagerListener>& listener);
    void UnregisterBattleEventHandler(const Ref<IBattleManagerListener>& listener);
    void Post(const Ptr<BattleManagerEventArgs>& args);
    void Post(BattleManagerEventCategories category);
    void Post(BattleManagerEventCategories category, const Ptr<BattleManagerEventArgs>& args);
    void Post(BattleManagerEventCategories category, const Ref<base::Object>& source, Ptr<base::Object> data,
        ActorEvents actorEvent);

    void OnActorEvent(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args) override;
    void OnAbilityEvent(const Ptr<AbilityEventArgs>& args) override;
    void OnPropertyEvent(const Ptr<PropertyEventArgs>& args) override;
    void OnSuperCamEvent(const SuperCamEventArgs& args) override;

    // The bars that float over everybody who has no panel on the HUD

    void CreateActorUIDisplay(const Ref<ActorController>& actor);
    void DisableActorUIDisplay(int uid);
    void DestroyActorUIDisplay(int uid);
    Ref<UI::EnemyUIController> GetActorDisplay(const Ref<ActorController>& actor) const;
    /// Refreshes the actor's panel or bar.
    void UpdateActorUI(const Ref<ActorController>& actor);
    void ToggleAllHeathBars(bool on);

    void OnActorOutputInfo(const Ref<ActorController>& actor, const Ptr<OutputData>& output);
    void OnActorCalloutInfo(const Ref<ActorController>& actor, const Ptr<UI::CalloutInfo>& callout);
    void OnActorCalloutInfo(const Ref<ActorController>& actor, const std::string& text);

    // Input and the target

    void OnScreenInput(const BattleInput::InputData& data) override;
    void OnScreenInputUp(const BattleInput::InputData& data) override;
    void OnScreenInputDown(const BattleInput::InputData& data) override;
    /// Whether the arena ignores touches.
    bool BlockInput() const;
    Ref<ActorController> GetActorFromRaycast(Vec3 screenPos) const;

    void SelectNewTarget(const Ref<ActorController>& actor, bool audioTrigger);
    /// By its `UniqueGameID`, and without a sound.
    void SelectNewTarget(int target);
    /// Makes sure that the target is a living actor of another side than that one.
    void AutoSelectOpponentTarget(std::string_view ownerID);
    void UntargetAllActors();
    Ref<ActorController> GetCurrentlyTargetedActor() const;
    /// -1 unless the target is of that side.
    int GetActiveTargetUniqueID(std::string_view ownerID) const;
    /// The last target that was chosen in a turn of the player's lead.
    Ref<ActorController> LastTargetOfPC() const { return _lastTargetOfPC; }
    Ref<ActorController> GetLastTargetOfPC() const { return _lastTargetOfPC; }

    bool CanActorActivateAbility(const Ref<ActorController>& actor, const Ref<AbilityController>& ability) const;
    void OnAbilitySelected(const std::string& id) override;
    void ToggleAbilityInputBlocker(bool block) { BlockAbilityInput = block; }

    /// A live match waits for its peer. `PauseTurns` is what holds the cards back meanwhile.
    static inline bool BlockAbilityInput = false;
    /// The only scheme is 1: a tap on an opponent targets it.
    static inline int TargetingMode = 1;

    // The intro and the waves

    void StartBattleIntro();
    /// Shows the wave's callout, or the end of the versus window, and then the HUD.
    void StartWaveIntro(Callback onWaveCalloutComplete);
    void CompleteWave();
    void ChangeBattlePhase(BattlePhases phase);
    /// Whether one side has nobody left alive.
    bool IsWaveComplete() const;
    /// Whether the battle ends with this wave.
    bool IsBattleComplete() const;

    /// Calls back when all have reached their places.
    void BeginActorIntros(Callback cb);
    Routine ActorBattleReadyRoutine(Callback callback);
    void BeginActorRunToNextFight(std::string_view ownerID);
    void ResetActorsToStartPositions(std::string_view ownerID);
    float GetActorIntroUIDelay() const;
    bool CanPlayDefaultIntro() const;
    Routine DelayRoutine(float time, Callback callback);

    SafeInt CurrentWaveIndex;
    /// From the deciding kill until the next wave stands; nobody takes damage meanwhile.
    bool WaveComplete = false;
    /// What effects have left lying about.
    List<Ref<SceneObject>> RemoveOnWaveTransition;

    // The result

    Routine CompleteBattle();
    /// From 0 to 3.
    int GetStarRating(bool victory) const;
    void ShowResults();
    void OnChestTapped();
    /// Over all waves; known once the battle is complete.
    float AverageFrameRate() const { return _averageFrameRate; }

    // Revive, restart and quit

    bool CanRevivePlayer() const;
    void ShowRevive();
    void RevivePlayer();
    void OnPlayerRevived();
    void OnGiveUp() { ShowResults(); }

    // None of these calls back when there is nobody to revive. The actor comes back at full health.
    void ReviveActor(int positionIndex, std::string_view ownerID, Callback onRevived = {});
    void ReviveActor(Ref<ActorController> target, Callback onRevived = {});
    /// Uses up a seeded draw when there is somebody.
    void ReviveRandomAlly(std::string_view ownerID, Callback onRevived = {});

    void OnConfirmReplay();
    /// Asks the player first.
    void QuitBattle();
    /// Leaves for wherever this kind of battle leads.
    void OnConfirmQuit();

    // Analytics

    void ReportBattleInteractionAnalytics(const std::string& action, int val) const;
    std::string GetBattleType() const;
    std::string GetBattleTarget() const;

    BattleStats battleStats;
    BattleWaveStats battleWaveStats;

    // Matches against another player

    int PVPSlot() const { return _config ? _config->slot : 0; }
    /// The opening order, and the mana that makes up for moving second.
    void ApplyPVPSettings();
    /// Whether the actor's move is one that the peer must hear of.
    bool CanSendPVPActions(const Ref<ActorController>& source) const;
    /// Carries out the peer's move, as soon as its actor is ready for a card.
    void DoPVPAbility(const Ptr<PVPAction>& action);
    void SetAI(std::string_view owner, int pos, bool active);
    void StopTurnTimeout();

    void PVPOpponentQuit();
    /// From then on the player's lead cannot die.
    bool PVPOpponentHasQuit() const { return _pvpOpponentHasQuit; }
    void ShowPVPForfeit();
    void HidePVPForfeit();
    void ForfeitMatch(bool showResults);
    void InitPVPPostBattleScreen();

    void SendEmote(const std::string& emoteId);
    void OnEmoteReceived(const std::string& emoteId);

    void TrackEmpoweredAbility(int actorUID, const std::string& abilityID);
    void UntrackEmpoweredAbility(int actorUID, const std::string& abilityID);
    /// The ids of each actor's empowered abilities, by the actor's unique id.
    const base::OrderedMap<int, List<std::string>>& EmpoweredAbilities() const { return _empoweredAbilities; }

    // Rejoining a match

    /// Restores the battle from what the server has kept. Cooldowns and the heroes' class state are not among that.
    void ApplyPrevGameState(const List<Ptr<OutputData>>& prevData, int fromTurn);
    void ApplyPrevOutput(const Ptr<OutputData>& output, int fromTurn);

protected:
    bool KeepsFirstInstance() const override { return true; }
    void OnCreated() override;
    void Tick() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

private:
    using Flag = bool BattleManager::*;

    /// Empty without a connection.
    static Ptr<QEL::Client::Service::PVPService> LiveMatch();

    void CreateDependencies();
    void CreateHud();
    void CreateLevelLayout();
    void SetupCamera();
    void CreateActors();
    void PositionPlacements(const BattleConfiguration::Placements& placements, std::string_view ownerID);
    void SetUpEventBattle();
    void InitHud();
    void UpdateWaveCounter();
    void InitCameraTargets();
    void RegisterHandlers();
    void UnregisterHandlers();
    void UpdateIdleTimeout();
    void DropHud();

    /// A copy, because most of what is done to an actor can change the pool.
    Actors Pool() const;
    Actors LivingActorsOf(std::string_view ownerID) const;
    Ref<SceneObject> GetFormationLocator(const std::string& locatorID);

    std::optional<TurnInterruption> TakeInterruption();
    void RunInterruption(const TurnInterruption& interruption);

    void PostBattleEvent(BattleManagerEvents event);
    void ReactTo(const Ref<ActorController>& actor, const ActorEventArgs& args);
    void OnActorDamaged(const Ref<ActorController>& actor);
    void OnActorKilled(const Ref<ActorController>& actor);
    void RewardKill(const Ref<ActorController>& victim);
    void OnActorTurnReady(const Ref<ActorController>& actor);
    void ChooseOpeningTarget(const Ref<ActorController>& actor);
    void SendTurnLost(const Ref<ActorController>& actor, const std::string& actionID);
    void OnActorTargeted(const Ref<ActorController>& actor);
    void OnActorAbilityStarted(const Ref<ActorController>& actor, const Ref<AbilityController>& ability);
    void OnAbilityFinished(const Ref<AbilityController>& ability);
    void OnActorManaFilled(const Ref<ActorController>& actor, int amount);

    /// Whether the HUD, and not a floating bar, shows what happens to the actor.
    bool IsShownOnHud(const Ref<ActorController>& actor) const;
    void HideActorDisplays();
    void ShowActorDisplays();
    void DestroyActorDisplays();

    void UpdateHold(Vec3 screenPos);
    void ShowInfoPopup(const Ref<ActorController>& actor);
    void ResetHold();

    /// Sets the flag, and gives the callback that clears it.
    Callback Raise(Flag flag);
    Routine StartBattleIntroRoutine();
    void StartIntroShow();
    void PlayCinematics();
    std::string IntroCinematicID() const;
    static Ref<IPVPVSWindow> OpenVersusWindow();
    Routine AwaitPeer();
    void BeginActorIntro(const Ref<ActorController>& actor, const Callback& onArrival);
    void ShowWaveCallout(Callback onComplete);
    void StartFirstTurn();
    Routine CompleteWaveRoutine();
    Routine ChangeWave();
    void LeaveWave();
    void BuildNextWave();
    void RevealWave();
    bool IsQuitting() const { return _battleState == BattleStates::QUITTING; }

    Routine AwaitLastMoves();
    void DecideVictory();
    void ReportMatchResult();
    Ptr<PVPResultsConfig> MakePVPResults(int playerStars, int opponentStars) const;
    void ReportCampaignResult();
    void OnCampaignCompleted(const Ptr<QEL::Client::Model::CampaignCompletedResponse>& result, int stars);
    /// The server has not counted the result, which is kept on the device until it does.
    void OnCampaignKept(int stars);
    /// The kept result has been counted since, and the results no longer say that it waits.
    void OnKeptResultCounted();
    void CreateChest();
    void OnChestReady(const Ref<RewardChestBase>& chest);
    /// A lesson on chests that a quit cut short in an earlier battle comes with this one's, when no other is running.
    void StartChestsLesson() const;
    void PlayOutro();
    Routine ShowResultsRoutine();
    void ShowCampaignResults();
    void ShowEventResults();
    /// What the lead has lost in an event battle; more than any hero has once it is dead.
    int EventHealthUsed() const;

    Routine ReviveLead();
    void OnActorRevived(const Ref<ActorController>& actor);
    Routine RestartBattle();
    void RestartCampaignNode();
    void ClearForRestart();
    /// From the developer launcher's prototype screens, which the battle goes back to.
    static bool WasStartedByLauncher();
    /// The server keeps the results of the battles it started: not those of offline runs, nor the launcher's.
    static bool ReportsToServer();
    void ReturnToLauncher() const;
    void LeaveTutorialBattle();
    void LeaveEventBattle();
    void LeaveCampaignBattle();

    void CountAbilityUse(const Ref<AbilityController>& ability);
    void StartFrameCounter();
    void RecordWave();
    bool ShouldReport() const;
    void ReportLevelLoaded() const;
    void ReportLowPerformance() const;
    void ReportBattleStartAnalytics() const;
    void ReportBattleAbilityStatsAnalytics(int wave) const;
    void ReportBattleCompanionStatsAnalytics(int wave) const;
    void ReportBattleResultAnalytics(int stars) const;

    Routine PVPActionReadyRoutine(Ref<ActorController> actor, Ptr<PVPAction> action, Callback callback);
    void PlayRelayedMove(const Ref<ActorController>& actor, const PVPAction& action);
    Routine PVPOpponentQuitRoutine();
    void PostEmote(std::string_view owner, UIEvents event, const std::string& emoteId);

    void RestoreActor(const Ref<ActorController>& actor);
    void RestoreEffects();
    void RestoreEmpowerment();
    void RemoveFallen();
    void ResumeMatch();

    Ptr<BattleConfiguration> _config;
    BattleStates _battleState = BattleStates::LOADING;
    BattlePhases _battlePhase = BattlePhases::INTRO;

    Ref<SceneObject> _components;
    Ref<ActorFactory> _factory;
    Ref<BattleInput> _input;
    Ref<HazardManager> _hazardManager;
    Ref<UI::BattleHudController> _hud;
    Ref<::SuperCamController> _superCam;
    Ref<SceneObject> _levelLayout;
    Ref<ActorController> _player;
    base::OrderedMap<std::string, Ref<SceneObject>> _locators;
    base::OrderedMap<int, Ref<UI::EnemyUIController>> _actorDisplays;
    Event<const Ptr<BattleManagerEventArgs>&> _onBattleEvent;
    bool _registered = false;

    float _idleTimer = 0;
    int _lastIdleTimeoutActor = -1;

    Ptr<TurnManager> _turnManager;
    List<TurnInterruption> _interruptions;
    float _gameTimeScale = 1;
    bool _timeScaleLocked = false;
    int _fastForwardLoop = -1;

    Ref<ActorController> _lastTargetOfPC;
    Ref<ActorController> _heldActor;
    bool _inputHeld = false;
    float _heldTime = 0;
    float _actionTime = 0.5f;  ///< How long a press must last to open an actor's popup.

    // What the routines wait for.
    bool _playingIntroSequence = false;
    bool _playingWaveIntro = false;
    bool _fading = false;
    bool _runningIn = false;
    bool _waitOnServer = false;
    bool _waitOnChest = false;

    bool _completeFlowStarted = false;
    bool _victory = false;
    bool _awardQuest = false;  ///< The node was won for the first time, which the map will want to show.
    bool _hasChest = false;
    bool _waitingForChestOpen = false;
    Ref<RewardChestBase> _currentChest;
    Ptr<UI::ResultsConfig> _resultsConfig;
    Ptr<PVPResultsConfig> _pvpResultsConfig;

    bool _revivedOnce = false;
    bool _restarting = false;
    bool _quitByPlayer = false;

    float _battleLength = 0;  ///< Seconds of fighting.
    int _waveStartFrame = 0;
    float _waveStartTime = 0;
    List<float> _waveFrameRates;
    float _averageFrameRate = 0;

    bool _pvpOpponentHasQuit = false;
    Ref<SceneObject> _pvpForfeitOverlay;
    base::OrderedMap<int, List<std::string>> _empoweredAbilities;
};
