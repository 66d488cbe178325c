#pragma once

#include "base/event.h"
#include "battle/actors/actor_events.h"
#include "battle/rules/effects/dependency_group.h"
#include "battle/rules/effects/property_events.h"
#include "battle/rules/logic/i_conditional.h"
#include "battle/rules/outputs/element_output_types.h"
#include "battle/rules/outputs/i_output_activator.h"
#include "engine/scene/scene_object.h"
#include "fx/i_trigger_listener.h"

class ECFXController;
class AnimOverrideSpec;

namespace engine {
class Sprite;
}

/// An event of its target that ends an effect early.
struct PropertyInterrupt {
    static void Describe(base::Type<PropertyInterrupt>& type);

    ActorEvents InterruptType = {};
};

/// One effect of an ability, such as damage, a burn or a shield. The ability's template holds its settings, and the
/// row `ID` of the properties table its numbers. The instances that stand on an actor are `ActiveProperty`s.
class PropertyController : public base::Object,
                           public ITriggerListener,
                           public IRenderable,
                           public ZANTHLogic::IConditional,
                           public IOutputActivator {
public:
    using PropertyInterrupt = ::PropertyInterrupt;
    using PropertyEvents = ::PropertyEvents;
    using PropertyEventArgs = ::PropertyEventArgs;
    using ElementOutputTypes = ::ElementOutputTypes;
    using DependencyGroup = ::DependencyGroup;
    using DependencyRequirementInfo = ::DependencyRequirementInfo;
    using DependencyOverwriteInfo = ::DependencyOverwriteInfo;

    // What a family's `Callout` may be in place of an icon's name.
    static constexpr char HIDE_CALLOUT[] = "hide";
    static constexpr char TEXT_ONLY_CALLOUT[] = "textonly";

    static void Describe(base::Type<PropertyController>& type);

    // Set-up

    /// Binds the effect to its ability, once.
    void Init(const Ref<AbilityController>& ability);
    void InitFromSim(const Ref<AbilityController>& ability);
    void UnInit();
    void Preload() const;
    /// Makes the effect apply itself whenever its ability hits.
    void CreateDefaultActivationTrigger();

    // Events. None is posted while a rejoined match is being replayed.

    void RegisterForEvents(const Ref<IPropertyListener>& listener);
    void UnregisterForEvents(const Ref<IPropertyListener>& listener);
    void Post(const Ptr<PropertyEventArgs>& args);
    void Post(PropertyEvents event, const Ref<ActorController>& target = {}, const Ptr<base::Object>& data = {});

    // Taking hold of a target, and leaving it. Its `ActiveProperty` calls these.

    void Activate(
        const Ptr<OutputData>& output, const Ref<ActorController>& source, const Ref<ActorController>& target);
    void Deactivate(const Ref<ActorController>& target);
    /// Changes the target's attribute once more, without events.
    void ReApply(const Ptr<OutputData>& output, const Ref<ActorController>& target);
    Ptr<OutputData> LastOutputInfo() const { return _lastOutputInfo; }

    void OnTriggered(const Ptr<ZANTHLogic::TriggerPayload>& payload) override;
    /// Whom the effect acts on when one of its triggers fires.
    List<Ref<ActorController>> GetPayloadTargets(const ZANTHLogic::TriggerPayload& payload);

    // For the ledger

    Ref<ActorController> GetSourceActor() override;
    std::string GetOutputActionID(int primaryID, int secondaryID) override;
    List<Ptr<OutputAction>> CreateOutputActionSet(
        const List<Ref<ActorController>>& primaryTargets, const Ref<IConditional>& initiator, bool forceHit) override;

    // Answers to conditions

    ZANTHLogic::Variables::ComparisonTypeWrapper GetVariable(
        ZANTHLogic::ComparisonTypes comparisonType, std::string_view variableID) override;
    Ref<IConditional> Parent() override;
    Ref<IConditional> GetContainer() override;
    GameplayCommon::CoreTypes CoreType() override { return GameplayCommon::CoreTypes::PROPERTY; }
    bool HasState(GameplayCommon::CoreStateKeys, std::string_view) override { return false; }
    Nodes GetTargets() override;
    Nodes GetLastImmediateTargets() override { return {}; }
    Nodes GetChildren() override { return {}; }

    // Queries

    Ptr<PropertyData> GetPropertyData() const;
    Ptr<FamilyData> GetFamilyData() const;
    bool IsFamily(std::string_view family) const;
    bool IsFamilyClass(std::string_view family) const;
    bool IsPropertyType(GameplayCommon::PropertyTypes type) const;
    bool IsInterruptibleBy(ActorEvents actorEvent) const;
    /// The ability's target pattern, unless the effect picks its own targets.
    GameplayCommon::TargetTypes TargetPatternIn(const Ref<AbilityController>& ability) const;
    List<Ptr<DependencyGroup>> GetValidDependencies(const Ref<ActorController>& source,
        const Ref<ActorController>& target, const List<Ptr<OutputAction>>& previous) const;
    /// The player's card of the owning ability.
    Ptr<QEL::Client::Model::Ability> GetParentAsAbility() const;
    bool ActivatedSincePrewarm() const { return false; }
    Ptr<PropertyController> GetSourceProperty() const { return {}; }

    // Display

    /// Whether the output floats up as a number. Without `data` the effect's own row counts.
    static bool CanShowOutput(const Ptr<PropertyController>& controller, const Ptr<PropertyData>& data = {});
    /// The family's name, behind its icon where it has one; empty for a family that is not called out.
    std::string GetCalloutText() const;
    /// The picture of the family's icon, or else the placeholder's.
    Ptr<engine::Sprite> PropertyIcon2() const;
    std::string DisplayName() const override { return ID; }
    void EditorCollapseAll(bool /*collapse*/) {}

    Ref<AbilityController> Ability;
    int ActivationCount = 0;  ///< Keeps the action ids of its activations apart.

    std::string ID;
    /// With any of these, the effect applies itself, and not with its ability's hits.
    List<Ptr<ZANTHLogic::Trigger>> ActivationTriggers;
    /// Each firing removes one instance from the trigger's targets.
    List<Ptr<ZANTHLogic::Trigger>> DeactivationTriggers;
    /// With any of these, the effect is only used where one holds.
    List<Ptr<DependencyGroup>> DependencyGroups;
    List<PropertyInterrupt> Interrupts;

    bool UseAbilityTargets = true;
    bool UseInitiatorAsTarget = false;  ///< Only counts without `UseAbilityTargets`.
    bool UseSourceAsTargetBase = false;  ///< When triggered, it picks its targets as its own actor sees them.
    // How it picks targets of its own.
    GameplayCommon::FactionTypes FactionType = GameplayCommon::FactionTypes::ENEMY;
    GameplayCommon::TargetTypes TargetType = GameplayCommon::TargetTypes::SINGLE;
    bool SelfCastOnly = false;

    bool Instant = true;  ///< Acts when it lands.
    bool Recurring = false;  ///< Acts at the start of each of its target's turns.
    bool DelayedActivation = false;  ///< Acts at the start of the turn in which it expires.
    bool NegateOnComplete = false;  ///< Gives back what it did when it leaves.
    bool ResetPrevious = false;  ///< Renews the instances that stand already.
    bool UseAbilityHitValues = true;  ///< Or else the row's `HitValue`.
    bool ForceDisplayPower = false;

    GameplayCommon::IntensityTypes AttackForceType = GameplayCommon::IntensityTypes::HEAVY;
    bool FreezeCharacterAnim = false;
    bool PlayDeactivateECFXOnDeactivate = true;
    List<Ptr<ECFXController>> ActivationECFXActions;
    List<Ptr<ECFXController>> DeactivationECFXActions;
    List<Ptr<AnimOverrideSpec>> AnimOverrides;  ///< On the ability's actor, while the effect acts.

    // Templates may carry these, but no battle rule reads them.
    GameplayCommon::LocationTypes LocationType = GameplayCommon::LocationTypes::ACTOR_EXACT;
    GameplayCommon::TargetTypes DeactivateFXTarget = GameplayCommon::TargetTypes::SINGLE;
    GameplayCommon::FactionTypes DeactivateFXFaction = GameplayCommon::FactionTypes::ENEMY;
    Ref<SceneObject> ActivateMove;
    bool ActivateFXInheritPropertyTargets = true;
    bool PersistentFXInheritPropertyTargets = true;
    bool DeactivateFXInheritPropertyTargets = true;
    bool Interruptible = false;
    bool GetModFromAnotherProperty = false;
    bool Callout = false;
    bool DebugMe = false;
    bool EditorDependenciesSettingsCollapsed = false;
    bool EditorTriggersSettingsCollapsed = false;
    bool EditorGameplaySettingsCollapsed = false;
    bool EditorAnimationSettingsCollapsed = false;
    bool EditorECFXSettingsCollapsed = false;
    float LastModMultiplier = 0;
    int LastModSign = 0;

private:
    void InitTriggers();
    void TakeHold(const Ptr<OutputData>& output, const Ref<ActorController>& target);
    std::string GetStringVariable(std::string_view variableID) const;
    List<std::string> GetStringListVariable(std::string_view variableID) const;

    Event<const Ptr<PropertyEventArgs>&> _onPropertyEvent;
    List<Ptr<PropertyEventArgs>> _prevEventsLastActivation;
    List<Ref<ActorController>> _lastTargets;
    Ptr<OutputData> _lastOutputInfo;
    bool _initialized = false;
};
