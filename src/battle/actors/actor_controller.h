#pragma once

#include <functional>

#include "base/event.h"
#include "battle/actors/ability_events.h"
#include "battle/actors/ability_queue_info.h"
#include "battle/actors/actor_events.h"
#include "battle/actors/actor_stats.h"
#include "battle/actors/knockback_info.h"
#include "battle/actors/owners.h"
#include "battle/rules/logic/i_conditional.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"
#include "engine/scene/geometry.h"

class ActorAnimationControl;
class ActorPropertiesControl;
class ActorRootMotion;
class ActorSpecifications;
class AudioEmitter;
class CharacterClassBase;
class ECFXController;
class EmoteAIController;
class FXPropController;
class PropertyController;
class SuperCamTarget;

namespace UI {
class BattleHudController;
}

namespace engine {
class Animator;
class CapsuleCollider;
class Renderer;
}

namespace QEL::Client::Gamedata {
struct CharacterData;
struct FamilyData;
struct PropertyData;
}

namespace QEL::Client::Model {
class Character;
}

/// One combatant of a battle: a hero, a companion or an enemy. `ActorFactory` makes it.
/// Each group of members below has a source file of its own.
class ActorController : public Component, public ActorStats, public ZANTHLogic::IConditional, public IAbilityListener {
public:
    using ActorStates = ::ActorStates;
    using ActionPhases = ::ActionPhases;
    using ActorEvents = ::ActorEvents;
    using ActorEventArgs = ::ActorEventArgs;
    using AbilityQueueInfo = ::AbilityQueueInfo;
    using CounterAbilityInfo = ::CounterAbilityInfo;
    using KnockbackInfo = ::KnockbackInfo;

    using ActorEventList = Event<const Ref<ActorController>&, const Ptr<ActorEventArgs>&>;
    using ActorEventHandler = ActorEventList::Listener;
    using Actors = List<Ref<ActorController>>;
    using Abilities = List<Ref<AbilityController>>;
    using Callback = std::function<void()>;

    enum class DebugDataWindows { ACTOR_DATA, BASE_DATA, ABILITIES, PROPERTIES };

    static constexpr int STARTING_MANA = 0;
    static constexpr int MAX_MANA = 10;
    static constexpr int MANA_PER_TURN = 2;
    static constexpr int MAX_STUN_COUNT = 5;
    static constexpr int HAND_SIZE = 4;

    static constexpr float MIN_MOVE_THRESHOLD = 0.25f;
    static constexpr float MOVEMENT_BUFFER = 0.1f;
    static constexpr float UI_OFFSET = 0.75f;
    static constexpr float STUN_PHASE_DELAY = 0.5f;
    static constexpr float COUNTER_GRACE_PERIOD = 0.2f;
    static constexpr float DMG_COLOR_TRANSFORM_TIME = 0.45f;
    static constexpr float READY_TIME = 0.05f;
    static constexpr int DEBUG_WINDOW_HEIGHT = 150;
    static constexpr int DEBUG_WINDOW_WIDTH = 100;

    // Animation states.
    static constexpr char HIT_LIGHT_ID[] = "hit_light";
    static constexpr char HIT_HEAVY_ID[] = "hit_heavy";
    static constexpr char HIT_BLOCK_ID[] = "hit_block";
    static constexpr char IDLE_ID[] = "idle";
    static constexpr char IDLE_TIMOUT_ID[] = "idle_timeout";
    static constexpr char DEATH_ID[] = "death";
    static constexpr char REVIVE_ID[] = "revive";
    static constexpr char VICTORY_INTRO_ID[] = "victory_intro";
    static constexpr char VICTORY_IDLE_ID[] = "victory_idle";
    static constexpr char TAUNT_ID[] = "taunt";

    // Effects for `PlayEC`.
    static constexpr char EC_DEATH[] = "ec_death";
    static constexpr char EC_REVIVE[] = "ec_revive";
    static constexpr char EC_INTRO[] = "ec_intro";

    static void Describe(base::Type<ActorController>& type);

    // Set-up, identity and events

    /// The identity fields must be filled first.
    void Init(const Ptr<QEL::Client::Model::Character>& data);
    void LoadStats();
    void InitComplete();

    Ptr<QEL::Client::Model::Character> CharacterBase() const { return _data; }
    Ref<CharacterClassBase> ActorClass() const { return _actorClass; }
    Ref<ActorPropertiesControl> PropertiesControl() const { return _propertiesControl; }
    /// Only the opponent's lead has one.
    Ref<EmoteAIController> EmoteAI() const { return _emoteAI; }
    /// A localisation id.
    std::string Name() const;
    std::string ToString() const;
    std::string DebugHandle() const;
    /// The player's lead.
    bool IsPC() const { return !IsCompanion() && OwnerID == Owners::Player; }
    /// The opponent's lead.
    bool IsEnemyPC() const { return !IsCompanion() && OwnerID == Owners::Opponent; }
    bool IsCompanion() const { return PositionIndex != 0; }

    void RegisterActorEventHandlers(const Ref<IBattleActorListener>& listener);
    void UnregisterActorEventHandlers(const Ref<IBattleActorListener>& listener);
    /// Events are dropped while a rejoined match is being replayed.
    void PostEvent(const Ptr<ActorEventArgs>& args);
    void PostEvent(ActorEvents event);
    /// The latest `TURN_READY` and every event since.
    const List<Ptr<ActorEventArgs>>& PreviousEventArgs() const { return _prevEventsLastTurn; }

    /// Hears the events of every actor, before the actor's own listeners do.
    static inline ActorEventList OnAnyActorEvent;
    ActorEventList OnActorEvent;

    std::string OwnerID;
    int PositionIndex = 0;  ///< 0 is a side's lead, 1 and 2 its companions.
    SafeInt WaveIndex;
    SafeInt UniqueGameID;  ///< The same on both peers of a live match.
    std::string LastEmoteSent;

    // The turn

    static Ref<ActorController> CurrentTurn() { return _currentTurn; }
    static void SetCurrentTurn(const Ref<ActorController>& actor) { _currentTurn = actor; }
    static Ref<ActorController> PreviousTurn() { return _previousTurn; }
    static void SetPreviousTurn(const Ref<ActorController>& actor) { _previousTurn = actor; }

    /// With nothing to wait for, the whole turn runs, and the next one starts, inside this call.
    void StartTurn();
    void FinishTurn();
    void TurnTimedOut();
    /// Whether the turn is still worth running: the actor lives and has someone left to fight.
    bool ValidateTurn() const;
    /// Whether the actor, the battle and the camera are all at rest.
    bool ValidateGameState() const;

    ActorStates ActorState() const { return _actorState; }
    ActionPhases ActionPhase() const { return _actionPhase; }
    void ChangeState(ActorStates state);
    void ChangePhase(ActionPhases phase);
    /// The turns that this actor has started.
    int TurnCount() const { return _turnCount; }
    void SetTurn(int turnCount) { _turnCount = turnCount; }
    bool TurnSkipped() const { return _turnSkipped; }
    bool TurnConsumed() const { return _turnConsumed; }
    void SetTurnConsumed(bool consumed) { _turnConsumed = consumed; }

    // These call back at once when there is nothing to wait for, and never when the actor dies first.
    void Delay(float seconds, Callback callback);
    void WaitForReady(Callback callback);
    void WaitForMovementComplete(Callback callback);

    void ApplyStatusProperties();
    void ApplyBuffProperties();
    void OnPropertyRecurComplete();
    void ApplyPrevGameState();

    void OnAbilityEvent(const Ptr<AbilityEventArgs>& args) override;
    int AbilityMovingToOriginCount() const { return _abilityMovingToOriginCount; }
    int AbilityMovingToTargetCount() const { return _abilityMovingToTargetCount; }

    void FillGauge(int amount);
    void UseGauge(int amount);
    void ResetInitiative();
    void ApplyTurnRibbonShift();
    void InitiativeChanged();

    // The AI

    bool AIActive() const { return _aiActive; }
    /// Switched on while the actor waits for a card, it acts at once.
    void SetAI(bool active);
    /// False when the AI finds nothing to play.
    bool RunAIAbilitySelection(float activateDelay);

    // Cards

    void LoadAbilityObjects(const Ref<ActorController>& parent);
    Ref<AbilityController> GetAbility(std::string_view id) const;
    Ref<AbilityController> GetInnateAbility() const;
    Abilities GetVisibleAbilities() const;
    int GetAggregateAbilityMana() const;
    /// The summed cost of the cards that the actor cannot afford.
    int GetUnusableAbilityMana() const;
    int GetManaAtTurn(int turn) const { return turn; }

    /// The hand, in the order drawn.
    const Abilities& EquippedAbilities() const { return _equippedAbilities; }
    Ref<AbilityController> NextAbilityToEquip() const { return _nextAbilityToEquip; }
    Ref<AbilityController> LastAbilityUnequipped() const { return _lastAbilityUnequipped; }
    void SetLastAbilityUnequipped(const Ref<AbilityController>& ability) { _lastAbilityUnequipped = ability; }

    void InitFirstEquippedAbilities();
    /// Uses up a seeded draw when there is a candidate.
    Ref<AbilityController> GetNextAbilityEquipCandidate() const;
    /// Only announces an active card, and only for a hero; `SetNextAbility` checks nothing.
    void SetNextAbilityToEquip(const Ref<AbilityController>& ability);
    void SetNextAbility(const Ref<AbilityController>& ability) { _nextAbilityToEquip = ability; }
    void EquipNextAbility();
    void EquipAbility(const Ref<AbilityController>& ability);
    /// An actor with too few abilities to rotate them keeps the card.
    void UnEquipAbility(const Ref<AbilityController>& ability);
    void ClearEquipped() { _equippedAbilities.Clear(); }

    Abilities AbilityControllers;  ///< All that the actor can use in this battle, the hidden ones too.

    // Using abilities

    /// A use that consumes mana, cooldown and turn, and reports back to this actor.
    Ptr<AbilityUseConfig> GetAbilityConfig(const Ref<AbilityController>& ability);
    Ptr<AbilityUseConfig> GetAbilityConfig(std::string_view id);
    /// Ignored, without a completion, while another of the actor's abilities runs.
    void ActivateAbility(Ptr<AbilityUseConfig> config, Ref<AbilityController> ability);
    void OnAbilityComplete(const Ref<AbilityController>& ability = {}, bool success = false);

    void AddAbilityToQueue(const Ref<AbilityController>& ability, bool addOnce, bool consumeTurn, bool consumeMana,
        bool consumeCooldown, const Ref<ActorController>& targetOverride = {}, bool canActivateSameTurn = true);
    void AddAbilityToQueue(std::string_view id, bool addOnce, bool consumeTurn, bool consumeMana, bool consumeCooldown,
        const Ref<ActorController>& targetOverride = {}, bool canActivateSameTurn = true);
    bool AbilityInQueue(std::string_view id) const { return GetQueueCount(id) > 0; }
    int GetQueueCount(std::string_view id) const;
    void ResetAbilityQueue() { _abilityQueue.Clear(); }
    /// Fires queued abilities one after another, up to the first that must wait for a later turn.
    void CheckAbilityQueue(Callback callback);

    bool InAction() const { return _inAction; }
    void SetInAction(bool inAction) { _inAction = inAction; }
    Ref<AbilityController> CurrentAbilityUsed() const { return _currentAbilityUsed; }
    Ref<ActorController> LastTarget() const { return _lastTarget; }

    // Health, stun, death and revival

    /// A positive output heals.
    void Damage(const Ptr<OutputData>& output);
    void Heal(const Ptr<OutputData>& output);
    void Block(int amount);
    void Miss(bool showCallout);
    /// Replaces the shield.
    void AddShield(int amount) { Shield = amount; }
    void ExpireShield();
    void DebugSetHealth(int amount) { Health = amount; }

    bool Stunned() const;
    /// An effect holds the figure still, so nothing that it starts would play to its end.
    bool Frozen() const;
    void Stun(int count, const Ref<ActorController>& source);
    void RemoveStunCount();
    Ref<ActorController> LastStunnedBy() const { return _lastStunnedBy; }
    void Knockback();

    /// The actor is `Dying` at once, and `Dead` when the attacker has landed its last hit on it.
    void Kill();
    void DieIfDue();
    void Revive(Callback onReady, bool refillHealth);
    bool Dying() const { return _dying; }
    void SetDying(bool dying) { _dying = dying; }
    bool Dead() const { return _dead; }
    void SetDead(bool dead) { _dead = dead; }
    bool PlayingDeathOutro() const { return _playingDeathOutro; }

    void AbilityHit();
    void OnCritted();
    /// An effect of the instigator has landed on this actor.
    void ActorInteraction(const Ref<ActorController>& instigator, int value);
    void OutputInfo(const Ptr<OutputData>& output);
    void ApplyProperty(const Ptr<OutputData>& output);
    void OnPropertyAdded(const Ptr<QEL::Client::Gamedata::PropertyData>& row);
    void OnPropertyRemoved(const Ptr<QEL::Client::Gamedata::PropertyData>& row);

    // Mana and the special meter. These go through the output ledger, so that a rejoining peer can replay them.

    void FillMana(int amount);
    void UseMana(int amount);
    void SetMana(int amount);
    void FillSpecial(int amount);
    void UseSpecial(int amount);
    void SetSpecial(int amount);

    // The bare values, which only the attribute mappings write.
    int CurrentMana() const { return _mana; }
    void SetCurrentMana(int mana) { _mana = mana; }
    int TotalManaFilled() const { return _totalManaFilled; }
    void SetTotalManaFilled(int total) { _totalManaFilled = total; }
    int CurrentSpecial() const { return _currentSpecial; }
    void SetCurrentSpecial(int special) { _currentSpecial = special; }

    // Targets

    /// `includePlayer` says whether this actor itself may be among them.
    Actors GetActorsOfFaction(GameplayCommon::FactionTypes faction, bool includePlayer) const;
    Actors GetTargetsFromType(
        GameplayCommon::FactionTypes factionType, GameplayCommon::TargetTypes targetType, bool selfCastOnly);
    Actors GetTargetsFromType(const Ptr<PropertyController>& property);
    /// The first of those targets that lives.
    Ref<ActorController> GetTargetFromType(
        GameplayCommon::FactionTypes factionType, GameplayCommon::TargetTypes targetType, bool selfCastOnly);
    Ref<ActorController> GetTargetFromType(const Ptr<PropertyController>& property);
    /// The companion that stands opposite, or else the opposing lead.
    Ref<ActorController> GetCompanionTargetOverride() const;

    /// Uses up a seeded draw.
    static Ref<ActorController> GetRandomFromList(const Actors& actors);
    /// -1 to the left, otherwise 1.
    static int AngleDir(Vec3 source, Vec3 target, Vec3 forward, Vec3 up);
    static int AngleDir(Vec3 forward, Vec3 direction, Vec3 up);
    // These measure along the ground.
    static Ref<SceneObject> GetClosestTarget(const List<Ref<SceneObject>>& objects, const Ref<SceneObject>& source);
    static float GetDistToTargets(const List<Ref<SceneObject>>& objects, const Ref<SceneObject>& source);
    static bool InAbilityRange(
        const List<Ref<SceneObject>>& objects, const Ref<SceneObject>& source, const Ref<AbilityController>& ability);

    /// Whether this is the battle's selected target.
    bool Targeted() const { return _targeted; }
    void Target(bool active);

    // Answers to conditions

    ZANTHLogic::Variables::ComparisonTypeWrapper GetVariable(
        ZANTHLogic::Variables::ComparisonTypes comparisonType, std::string_view variableID) override;
    Ref<IConditional> Parent() override { return {}; }
    Ref<IConditional> GetContainer() override { return this; }
    GameplayCommon::CoreTypes CoreType() override { return GameplayCommon::CoreTypes::ACTOR; }
    bool HasState(GameplayCommon::CoreStateKeys key, std::string_view value) override;
    Nodes GetTargets() override { return {}; }
    Nodes GetLastImmediateTargets() override { return {}; }
    Nodes GetChildren() override;

    // The model and its anchors

    void CreateModel();
    void PopulateAffinityIcons();
    void SetShadows(bool active);
    void SetRenderers(bool active);

    Ref<SceneObject> CharacterObj() const { return _characterObj; }
    Ref<ActorSpecifications> ActorSpec() const { return _actorSpec; }
    Ref<engine::CapsuleCollider> ActorCollider() const { return _actorCollider; }
    /// The pixels of the screen that the body spans, the box of its collider as the camera shows it. Empty while it
    /// has none, or no camera shows it.
    engine::Rect ScreenRect() const;
    Ref<engine::Renderer> ActorMeshRenderer() const { return _meshRenderer; }
    const List<Ref<engine::Renderer>>& AllRenderers() const { return _allRenderers; }
    Ref<FXPropController> PropController() const { return _propController; }
    Ref<SuperCamTarget> CamTarget() const { return _superCamTarget; }

    /// Where the health bar floats. Each read glides it a little toward the top of the model.
    Vec3 UIDisplayWorld();
    Vec3 ActorTop() const { return _actorTop; }
    Vec3 ActorTopPosition() const;
    Vec3 ActorCenterPosition() const;
    // These two need a collider.
    Vec3 WorldCenter() const;
    Vec3 ColliderForward() const;

    Ref<SceneObject> ModelContainer;
    Ref<SceneObject> AttackWarningPos;
    Ref<ActorAnimationControl> ActorAnimControl;
    Ref<ActorRootMotion> ActorRootMotionControl;
    Ref<AudioEmitter> AudioEffort;
    List<Ptr<QEL::Client::Gamedata::FamilyData>> AffinityBonusList;  ///< The strengths and weaknesses shown as icons.
    float largeHealthBarOffset = 0;

    // Animation, effects and callouts

    using AnimStateCallback = std::function<void(const Ref<ActorController>& actor, const std::string& state)>;

    /// Returns the pause that the fight's start should give this actor's opening ability.
    float BattleReady();
    /// The same, but waits for every opening ability before it calls back.
    Routine BattleReadyRoutine(Callback callback);
    void BattleIntro();

    /// Never calls back for a model without an animator.
    void PlayAnimState(const std::string& state, const std::string& move = {}, AnimStateCallback onComplete = {});
    void PlayHitReaction(GameplayCommon::IntensityTypes intensity);
    bool CanPlayIdleTimeout() const;
    void PlayIdleTimout();

    /// Plays the model's own version of the effect, or else the default one.
    void PlayEC(const std::string& id);
    void AddActiveECController(const Ptr<ECFXController>& controller);
    void RemoveActiveECController(const Ptr<ECFXController>& controller);
    void CleanUpECActiveControllers();

    void CalloutInfo(const Ptr<UI::CalloutInfo>& callout);
    void CalloutInfo(std::string text);
    Routine HUDAbilityReadyRoutine(Ref<AbilityController> ability, Callback callback);
    Routine HUDAbilitiesReadyRoutine(Callback callback);

    // Movement

    void RunToPoint(Vec3 point, Callback callback = {});
    /// Runs out of the arena.
    void RunToNextFight();
    void ResetToBattleStartState();
    bool ResettingPosition() const { return _resettingPosition; }

    Vec3 StartLookPosition{0};  ///< What the actor faces when it comes to rest.
    engine::Curve SinkCurve = engine::Curve::Linear(0, 0, 1, 1);  ///< Eases the dead down, and the revived up.
    float SinkIntoGroundTime = 1;
    float SpeedMod = 1;
    bool IsMoving = false;

    // Developer switches

    static inline bool HideAbilityWindowUponSelection = true;
    static inline bool ToggleKnockbackStyle = true;

    /// Trace points, which write nothing in a shipped game.
    void Print(std::string_view /*text*/) const {}
    void PrintDetailed(std::string_view /*text*/, const auto&... /*arguments*/) const {}

    std::string DebugForceAbility;  ///< When set, the AI plays nothing else.
    bool DebugDataWindowOpen = false;
    bool DontAct = false;
    bool ForceCrit = false;
    bool ForceMiss = false;
    bool ForceHit = false;
    bool ForcePermaBuff = false;

protected:
    void Tick() override;
    void OnDestroyed() override;

private:
    Ptr<QEL::Client::Gamedata::CharacterData> CharacterRow() const;
    void InitAbilities();
    void InitAnimation();

    void RunGameplaySettingsCheck();
    void RunTurnReadyingCheck();
    void RunTurnStatusCheck();
    void RunTurnStunCheck();
    void RunTurnReflexCheck();
    void RunTurnPlayerActionCheck();
    void RunTurnEnd();
    void OnTurnReadyCheckPassed() { RunTurnStatusCheck(); }
    void OnTurnStatusCheckPassed() { RunTurnStunCheck(); }
    void OnTurnStunCheckPassed() { RunTurnReflexCheck(); }
    void OnTurnReflexCheckPassed() { RunTurnPlayerActionCheck(); }
    void OnTurnPlayerActionCheckPassed() { RunTurnEnd(); }
    void ShowStun();
    bool CarriesEffects() const;
    Routine DelayRoutine(float seconds, Callback callback);
    Routine CallWhen(std::function<bool()> test, Callback callback);

    /// Empty outside a battle.
    static Ref<UI::BattleHudController> Hud();
    void InitAI();
    void RefreshEmoteAI();
    float DrawThinkingTime() const;
    Ref<ActorController> ChooseTarget(const Ref<AbilityController>& ability);
    void PlayThroughHud(const Ref<AbilityController>& ability, const Ref<ActorController>& target);
    void PlayAfter(float delay, const Ref<AbilityController>& ability, const Ref<ActorController>& target);

    bool RotatesHand() const;
    Ref<AbilityController> MandatoryAbility() const;
    Abilities AbilitiesById() const;
    /// Takes the mandatory card, then active cards in that order. Returns the first that did not fit.
    Ref<AbilityController> DealHand(const Abilities& deck);

    void SendActionToPeer(const Ref<AbilityController>& ability) const;

    Routine DeathRoutine();
    bool IsStillBeingHit();
    void RemoveBody();

    void ApplyGenericOutput(const std::string& attribute, int amount);

    float ReadFraction(std::string_view variableID) const;
    std::string ReadText(std::string_view variableID) const;
    std::string ReadEnumName(std::string_view variableID) const;
    List<std::string> ReadList(std::string_view variableID) const;

    void CleanActor();
    Ref<engine::Animator> ModelAnimator() const;
    bool IsAnimatingAbility() const;
    void AnnounceBattleReady();
    List<float> OpeningAbilityPauses() const;

    Routine RunRoutine(Vec3 point, Callback callback);
    Routine RunUpTo(Vec3 point);
    Routine SettleAt(Vec3 point);
    void StopRunAnimation();
    Routine MoveRoutine(float duration, Vec3 start, Vec3 end, engine::Curve curve, Callback done);
    void DriftBack();

    static inline Ref<ActorController> _currentTurn;
    static inline Ref<ActorController> _previousTurn;

    Ptr<QEL::Client::Model::Character> _data;
    Ref<CharacterClassBase> _actorClass;
    Ref<ActorPropertiesControl> _propertiesControl;
    Ref<EmoteAIController> _emoteAI;
    List<Ptr<ActorEventArgs>> _prevEventsLastTurn;
    int _actorIndex = 0;

    ActorStates _actorState = ActorStates::INTRO;
    ActionPhases _actionPhase = ActionPhases::WAIT;
    SafeInt _turnCount;
    int _actionCount = 0;
    int _abilityMovingToOriginCount = 0;
    int _abilityMovingToTargetCount = 0;
    bool _stunnedThisTurn = false;
    bool _turnConsumed = false;
    bool _turnSkipped = false;
    bool _aiActive = false;

    Abilities _equippedAbilities;
    Ref<AbilityController> _nextAbilityToEquip;
    Ref<AbilityController> _lastAbilityUnequipped;
    Ref<AbilityController> _currentAbilityUsed;
    List<AbilityQueueInfo> _abilityQueue;
    Ref<ActorController> _lastTarget;
    bool _inAction = false;
    bool _targeted = false;

    Ref<ActorController> _lastStunnedBy;
    bool _dying = false;
    bool _dead = false;
    bool _playingDeathOutro = false;
    RoutineHandle _sinking;

    SafeInt _mana;
    SafeInt _totalManaFilled;
    int _currentSpecial = 0;

    Ref<SceneObject> _characterObj;
    Ref<ActorSpecifications> _actorSpec;
    Ref<engine::CapsuleCollider> _actorCollider;
    Ref<engine::Renderer> _meshRenderer;
    List<Ref<engine::Renderer>> _allRenderers;
    Ref<FXPropController> _propController;
    Ref<SuperCamTarget> _superCamTarget;
    List<Ptr<ECFXController>> _activeECs;
    Ref<SceneObject> _startPosition;
    Vec3 _actorTop{0};
    bool _resettingPosition = false;
};
