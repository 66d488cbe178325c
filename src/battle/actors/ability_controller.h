#pragma once

#include <functional>

#include "base/event.h"
#include "base/ordered_map.h"
#include "battle/actors/ability_combo_info.h"
#include "battle/actors/ability_events.h"
#include "battle/actors/ability_use_config.h"
#include "battle/actors/actor_events.h"
#include "battle/actors/hit_value_info.h"
#include "battle/actors/i_has_targets.h"
#include "battle/actors/secondary_targets_info.h"
#include "battle/rules/logic/i_conditional.h"
#include "battle/rules/outputs/i_output_activator.h"
#include "client/data/model/heroes/ability.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"
#include "fx/actor/anim_override_spec.h"
#include "fx/actor/animation_event_receiver.h"
#include "fx/i_trigger_listener.h"

class ActorAnimationControl;
class ActorRootMotion;
class ECFXController;
class PropertyController;

/// One ability of one actor: the designer's settings from its template, and the state of its uses in this battle.
/// A use is computed whole when it starts, follows the actor's animator, and lands on its move's hit events.
/// Each group of members below has a source file of its own.
class AbilityController : public Component,
                          public IAnimationEventListener,
                          public IHasTargets,
                          public ITriggerListener,
                          public ZANTHLogic::IConditional,
                          public IBattleActorListener,
                          public IOutputActivator {
public:
    using Config = AbilityUseConfig;
    using AbilityEvents = ::AbilityEvents;
    using AbilityEventArgs = ::AbilityEventArgs;
    using HitValueInfo = ::HitValueInfo;
    using SecondaryTargetsInfo = ::SecondaryTargetsInfo;
    using AbilityComboInfo = ::AbilityComboInfo;

    using Actors = List<Ref<ActorController>>;
    using Effects = List<Ptr<PropertyController>>;
    using Triggers = List<Ptr<ZANTHLogic::Trigger>>;
    using Callback = std::function<void()>;

    enum class AbilityStates { IDLE, READYING, MOVE_TO_TARGET, ACTION, MOVE_TO_ORIGIN };

    /// One effect of one hit, as tools pass it around; the battle itself keeps `OutputAction`s.
    struct PropertyActivationInfo {
        Ptr<PropertyController> Target;
        Ptr<OutputData> Payload;
        int PrimaryID = 0;
        int SecondaryID = -1;
    };

    /// The targets of one hit, likewise.
    struct AbilityActionInfo {
        Ref<SceneObject> MoveTarget;
        Actors PrimaryTargets;
        int PrimaryID = 0;
        Actors SecondaryTargets;
    };

    static constexpr float MOVEMENT_BUFFER = 0.1f;
    /// An action that carries the actor further than this ends with a walk back.
    static constexpr float RETURN_TO_ORIGIN_DIST = 0.5f;

    static constexpr char MOVE_TO_TARGET_ANIMSTATE_RUN[] = "move_to_target_run";
    static constexpr char MOVE_TO_TARGET_ANIMSTATE_JUMP[] = "move_to_target_jump";
    static constexpr char ABILITY_ANIMSTATE[] = "ability0";
    static constexpr char MOVE_TO_ORIGIN_ANIMSTATE[] = "move_to_origin";

    /// As an `EmpoweredDuration`: no count-down ends it.
    static constexpr int Endless = -1;
    /// For `ActivateEmpowered`: the ability's own `EmpoweredDuration`.
    static constexpr int OwnDuration = -1;

    static void Describe(base::Type<AbilityController>& type);

    // Templates

    /// Empty for an id without "_", which names no folder.
    static std::string TemplateId(std::string_view id);
    static Ref<SceneObject> LoadAbilityTemplate(std::string_view id);
    /// The controller on the ability's shared template, or none.
    static Ref<AbilityController> GetAbilityController(std::string_view id);
    /// A copy of the template, under the actor and initialised. None without a row or a template.
    static Ref<AbilityController> LoadAbility(const Ref<ActorController>& parent, const Ptr<Ability>& ability);
    static List<Ref<AbilityController>> LoadAbilities(
        const List<Ptr<Ability>>& abilities, const Ref<ActorController>& parent);
    static List<Ref<SceneObject>> LoadAllAbilitiesTemplates();
    /// The asset names of the templates in the same folder as this ability's.
    static List<std::string> GetAvailableAbilities(std::string_view id);

    // Set-up, events and effects

    void Init(const Ptr<Ability>& ability, const Ref<ActorController>& actor);
    /// Enough for conditions and combos; it sets neither `Actor` nor the card.
    void InitFromSim(const Ptr<Ability>& ability, const Ref<ActorController>& actor);
    /// Appends a trigger for any hit that this ability's own node takes.
    static void CreateDefaultActivationTrigger(Triggers& list);

    Ptr<Ability> AbilityBase() const { return _abilityBase; }
    void SetAbilityBase(Ptr<Ability> card) { _abilityBase = std::move(card); }
    std::string ToString() const;

    void RegisterForEvents(const Ref<IAbilityListener>& listener);
    void UnregisterForEvents(const Ref<IAbilityListener>& listener);
    void Post(AbilityEvents eventType, Ptr<base::Object> data = {});
    void Post(const Ptr<AbilityEventArgs>& args);

    Ptr<PropertyController> GetAbilityProperty(std::string_view id) const;
    List<Ptr<QEL::Client::Gamedata::PropertyData>> GetAllPropertyData() const;
    /// The ids of the effects that come before this one.
    List<std::string> GetPropertyControllerIDs(const Ptr<PropertyController>& propToExclude) const;
    /// Those of its effects; the ability's own `ECFXActions` are not among them.
    List<Ptr<ECFXController>> GetAllECFX() const;
    Actors GetPropertyTargets(const Ptr<PropertyController>& property) const;

    Ref<ActorController> Actor;
    Ref<ActorRootMotion> ParentRootMotion;
    Ref<ActorAnimationControl> ParentAnimControl;

    // Answers to conditions

    ZANTHLogic::Variables::ComparisonTypeWrapper GetVariable(
        ZANTHLogic::Variables::ComparisonTypes comparisonType, std::string_view variableID) override;
    Ref<IConditional> Parent() override;
    Ref<IConditional> GetContainer() override;
    GameplayCommon::CoreTypes CoreType() override { return GameplayCommon::CoreTypes::ABILITY; }
    bool HasState(GameplayCommon::CoreStateKeys, std::string_view) override { return false; }
    Nodes GetTargets() override;
    Nodes GetLastImmediateTargets() override;
    Nodes GetChildren() override;

    // Checks and activation

    bool CanUse(const Ref<ActorController>& actor) const;
    /// For the player's lead, whether the HUD lets the card be touched.
    bool IsAvailableToSelect(const Ref<ActorController>& actor) const;
    /// In the source's own turns.
    int GetRemainingCooldown(const Ref<ActorController>& source) const;
    bool IsOnCooldown(const Ref<ActorController>& source) const { return GetRemainingCooldown(source) > 0; }
    void ClearCooldown();
    void ForceCooldown(int turn) { _lastTurnUsed = turn; }

    /// Does not ask `CanUse`. An ability without animation may complete inside this call.
    void Activate(Ptr<Config> config);
    void OnAbilityFinished(bool success);
    /// Ends the use without its completion callback.
    void Deactivate();
    void UpdateCameraTargets(const Actors& targets, bool invert);

    /// One entry for each primary hit, so an actor may stand in it more than once.
    const Actors& GetCurrentTargets() const override { return _targets; }
    const Config::Completion& OnComplete() const { return _onComplete; }
    int CurrentActivationCount() const { return _activationCount; }
    void SetCurrentActivationCount(int count) { _activationCount = count; }

    bool AbilityActive = false;
    /// Of the current use, or else the last.
    Ptr<Config> AbilityConfig;
    int TotalActions = 0;
    int AbilityIndex = 0;

    // Following the animator

    AbilityStates CurrentState() const { return _state; }
    void ChangeState(AbilityStates state);
    std::string GetMoveID() const;
    /// The state's name if it is a step of a use, and otherwise empty.
    static std::string_view GetCurrentState(const engine::AnimatorStateInfo& stateInfo);
    void OnStateStarted(const AnimationEventArgs& args) override;
    void OnStateFinished(const AnimationEventArgs& args) override;

    void SetAnimFloat(const std::string& name, float value);
    void SetAnimBool(const std::string& name, bool value);
    void SetAnimTrigger(const std::string& name);
    void ResetAnimTrigger(const std::string& name);

    /// The actor is on its way to the targets, or back.
    bool MovingActor = false;

    // Hits and outputs

    Ref<ActorController> GetSourceActor() override { return Actor; }
    std::string GetOutputActionID(int primaryID, int secondaryID) override;
    List<Ptr<OutputAction>> CreateOutputActionSet(
        const Actors& primaryTargets, const Ref<IConditional>& initiator, bool forceHit) override;
    /// The effects that a hit applies to the target, after the actions that were readied before it.
    Effects GetManualProperties(const Ref<ActorController>& target, const List<Ptr<OutputAction>>& previous) const;

    /// In percent of the effects' full values.
    int GetHitValue(int primaryID, int secondaryID) const;
    HitValueInfo GetHitValueInfo(int primaryHitID);
    /// How many primary actions a DOUBLE or TRIPLE ability has for each hit group.
    int GetTargetTypeHitIDConversion() const;
    int GetAdaptiveTargetValueMod() const { return _adaptiveTargetValueMod; }
    /// Whether a readied hit has yet to land on the actor.
    bool InHitDict(const Ref<ActorController>& actor) const { return _hitDict.Contains(actor); }

    // The move sends these by name.
    void OnFXHitEvent(const base::Value& payload);
    void OnFXEvent(const base::Value& /*payload*/) {}

    int InitialPowerValue() const { return _initialPowerValue; }
    int GetPowerTextValue();
    engine::Color GetPowerTextColour(int basePower);

    // Triggers, combos and empowerment

    void OnTriggered(const Ptr<ZANTHLogic::TriggerPayload>& payload) override;
    void OnActorEvent(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args) override;
    void ActivateCombo(const AbilityComboInfo& combo, const Ref<IConditional>& source);

    bool Empowered() const { return EmpowermentCount > 0; }
    void ActivateEmpowered(int count);
    void DeactivateEmpowered();

    int EmpowermentCount = 0;

    // Movement

    Routine DelayRoutine(float delay, Callback callback);
    /// Calls back when all whom a hit could reach stand in their places, or after two seconds.
    void WaitForTargetOriginReturn(Callback callback);
    Routine TargetOriginReturnRoutine(Callback callback);
    Routine WaitForMovingComplete(Callback callback);

    void MoveToTarget() { StartRoutine(MoveToTargetRoutine()); }
    void StartAction() { StartRoutine(ActionRoutine()); }
    void MoveToOrigin() { StartRoutine(MoveToOriginRoutine()); }
    /// Waits for the ability's earlier curve moves to end.
    Routine MoveCurveRoutine(
        Vec3 start, Vec3 end, float duration, engine::Curve curve, bool lookAtTarget, Callback callback = {});
    void EaseMove(Vec3 current, Vec3 target, float duration)
    {
        StartRoutine(EaseMoveRoutine(current, target, duration));
    }

    // These do nothing without `LookAtTargets`.
    void LookAt(const Ref<ActorController>& actor, const Actors& targets, bool ease);
    void LookAt(const Ref<SceneObject>& object, const Ref<SceneObject>& target, bool ease);
    void LookAt(const Ref<SceneObject>& object, const List<Ref<SceneObject>>& targets, bool ease);
    void ResetRotation();
    Ref<SceneObject> GetDefaultRotationTarget() const;

    int ActiveMoveRoutines = 0;

    // A data editor's hooks, which have nothing to do in the game.
    void Render() {}
    void EditorCollapseAll(bool /*collapse*/) {}
    void AutoPopulate() {}
    void FindMove() {}
    void Verbose(std::string_view /*line*/) {}

    // The template's settings: when it can be used

    bool RequiresDeadAllies = false;
    /// Uses allowed in a battle; -1 is any number.
    int MaxActivationCount = -1;
    /// The ability uses itself when one of these fires, and pays like a played card.
    Triggers ActivationTriggers;
    List<AbilityComboInfo> Combos;

    // Whom it hits, and with what

    GameplayCommon::RangeTypes AbilityRangeType = GameplayCommon::RangeTypes::RANGED;
    GameplayCommon::TargetTypes AbilityTargetType = GameplayCommon::TargetTypes::SINGLE;
    GameplayCommon::LocationTypes AbilityLocationType = GameplayCommon::LocationTypes::ACTOR_EXACT;
    GameplayCommon::FactionTypes AbilityFactionType = GameplayCommon::FactionTypes::ENEMY;
    bool SelfCastOnly = false;
    /// The number of hit groups: the targets are chosen afresh for each.
    int PrimaryTargetCount = 1;
    /// One hit event lands on all the targets of a DOUBLE or TRIPLE ability.
    bool CategorizeHitsByTargetType = true;
    List<SecondaryTargetsInfo> SecondaryTargets;
    /// Left empty, the first use counts every hit in full, and later ones share the value between the hit groups.
    List<HitValueInfo> HitValues;
    Effects PropertyControllers;
    bool UseAdaptiveTargetValues = false;
    List<std::string> PowerOverrideAbilities;
    bool ReshuffleTurns = false;

    // Empowerment

    bool CanBecomeEmpowered = false;
    Triggers EmpoweredActivationTriggers;
    Triggers EmpoweredDeactivationTriggers;
    /// In count-down events.
    int EmpoweredDuration = 1;
    ActorEvents EmpowermentCountDownEvent = ActorEvents::TURN_READY;
    /// A new empowerment restarts one that runs.
    bool ResetPreviousEmpowerment = false;
    List<Ptr<AnimOverrideSpec>> EmpoweredAnimOverrides;

    // How it looks

    /// Without it a use ends at once, and none of its hits lands.
    bool ActivateMoveAndAnim = true;
    std::string MoveId;
    bool HasUniquePVPMove = false;
    float ActivationDelay = 0;
    /// The actor approaches targets that are further away, and stops this far short of them.
    float MinUseDistance = 1.5f;
    bool JumpToTarget = false;
    bool UseRootMotion = false;
    bool LookAtTargets = true;
    bool HideHUD = false;
    bool UpdateCameraTargetsWithOurs = true;
    List<Ptr<ECFXController>> ECFXActions;

    // In place of the times and curves of the actor's `ActorRootMotion`.
    bool OverrideMoveToTargetTime = false;
    bool OverrideMoveToTargetCurve = false;
    bool OverrideMoveToOriginTime = false;
    bool OverrideMoveToOriginCurve = false;
    float MoveToTargetTime = 0.1f;
    float MoveToOriginTime = 0.1f;
    engine::Curve MoveToTargetCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    engine::Curve MoveToOriginCurve = engine::Curve::EaseInOut(0, 0, 1, 1);

    // Templates may carry these, but no battle rule reads them.
    float RollWeighting = 1;
    float AdditiveWeight = 1;
    Ref<SceneObject> AbilityMove;
    std::string SequenceToPlay;
    engine::Curve AttackEaseCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    bool TriggerCombosWhenPositionReset = true;
    bool DebugOnActivate = false;

protected:
    void OnDestroyed() override;

private:
    // The animator's parameters.
    static constexpr char Jump[] = "jump";
    static constexpr char MovingToTarget[] = "moving_to_target";
    static constexpr char MovingToOrigin[] = "moving_to_origin";
    static constexpr char AnyAbilityActive[] = "any_ability_active";
    static constexpr char Ability0Active[] = "ability0_active";
    static constexpr char ForceIdle[] = "force_idle";

    Ptr<AbilityData> Row() const { return _abilityBase->GetAbilityData(); }
    Triggers AllTriggers() const;
    void ResolveCombos();
    std::string ReadEnumName(std::string_view variableID) const;

    void Pay(const Config& config);
    void GatherTargets(const Config& config);
    void OnTargetsSettled();
    void ShowHud(bool shown);

    Ref<engine::Animator> ActorAnimator() const;
    bool IsFollowing(const AnimationEventArgs& args) const;
    void HandleAnimEventStart(std::string_view name);
    void HandleAnimEventEnd(std::string_view name);
    void Idle();
    void Readying();
    void OnMoveToTargetAnimStart();
    void OnMoveToTargetAnimEnd();
    void OnActionAnimStart();
    void OnActionAnimEnd();
    void OnMoveToOriginAnimStart();
    void OnMoveToOriginAnimEnd();

    Ref<SceneObject> FindStageCenter() const;
    int ActionsPerHit() const { return CategorizeHitsByTargetType ? GetTargetTypeHitIDConversion() : 1; }
    static bool IsInLiveMatch();
    /// Those of the current use, in the order in which they were readied.
    List<Ptr<OutputAction>> ReadiedActions();
    /// Lands what has not landed yet, in that order; without `last`, all of it. Missiles overtake each other and the
    /// end of their move differently at each frame rate, and the peers of a live match must agree.
    void LandActionsUpTo(const Ptr<OutputAction>& last);
    void LandAction(OutputAction& action, const HitValueInfo& hit);
    void AddToHitDict(const Ref<ActorController>& actor) { ++_hitDict[actor]; }
    void RemoveFromHitDict(const Ref<ActorController>& actor);

    bool CanStartCombo(const AbilityComboInfo& combo) const;
    Ref<ActorController> ChooseComboTarget(
        const AbilityComboInfo& combo, const Ref<AbilityController>& ability, const Ref<IConditional>& source) const;
    void CountDownEmpowerment();
    void CleanUpOwnLooks();

    Routine MoveToTargetRoutine();
    Routine ApproachByCurve();
    Routine ApproachByRootMotion();
    Routine ActionRoutine();
    Routine MoveToOriginRoutine();
    Routine EaseMoveRoutine(Vec3 current, Vec3 target, float duration);
    Routine LookAtRoutine(Ref<SceneObject> source, Vec3 target, float easeTime);
    Routine LookAtRoutine(Ref<SceneObject> source, Vec3 target, engine::Curve curve, float easeTime);

    Ptr<Ability> _abilityBase;
    Ref<ActorController> _parent;
    bool _initialized = false;
    int _initialPowerValue = 0;
    Event<const Ptr<AbilityEventArgs>&> _onAbilityEvent;
    /// The latest `ACTIVATE` and every event since.
    List<Ptr<AbilityEventArgs>> _prevEventsLastActivation;

    AbilityStates _state = AbilityStates::IDLE;
    Config::Completion _onComplete;
    int _activationCount = 0;
    int _lastTurnUsed = 0;

    Actors _targets;
    int _uniqueTargetCount = 0;
    Actors _lastImmediateTargets;
    /// For each target, the readied hits that have not landed.
    OrderedMap<Ref<ActorController>, int> _hitDict;
    int _adaptiveTargetValueMod = 100;
};

DESCRIBE_ENUM(AbilityController::AbilityStates, IDLE, READYING, MOVE_TO_TARGET, ACTION, MOVE_TO_ORIGIN);
