#pragma once

#include "base/ordered_map.h"
#include "battle/rules/logic/trigger.h"

class ActorAnimationControl;
class ActorController;
class FX;

/// A node of an ability or a status effect that plays a general effect on actors when one battle event fires, and ends
/// it on another. For `ID` "burn" that is "ec_burn_" and the figure's move id, or else "ec_burn_default".
class ECFXController : public base::Object,
                       public ITriggerListener,
                       public IRenderable,
                       public ZANTHLogic::IConditional {
public:
    using Actors = List<Ref<ActorController>>;
    using Group = List<Ptr<ECFXController>>;
    using Triggers = List<Ptr<ZANTHLogic::Trigger>>;

    /// Has a node of the same group follow this one.
    struct ChainInfo : IRenderable {
        static void Describe(base::Type<ChainInfo>& type);

        std::string DisplayName() const override { return ECID; }

        /// The other node's `ID`.
        std::string ECID;
        /// When the link runs.
        bool OnActivate = false;
        bool OnDeactivate = false;
        /// What it does to the other node.
        bool Activate = false;
        bool Deactivate = false;
        Ref<ECFXController> Target;
    };

    static void Describe(base::Type<ECFXController>& type);

    static void InitializeGroup(const Ref<IConditional>& parent, const Group& nodes);
    static void UninitializeGroup(const Group& nodes);
    /// Leads each link to the first node of its `ECID`.
    static void UpdateChains(const Group& nodes);
    /// Appends a trigger for the death of the target.
    static void CreateDefaultDeactivationTrigger(Triggers& triggers);

    void Initialize(const Ref<IConditional>& parent);
    /// Deafens the triggers and ends all effects.
    void Uninitialize();
    void Preload(const Ref<ActorAnimationControl>& figure) const;

    void Activate(const Actors& actors);
    void Deactivate(const Actors& actors);
    /// Ends all effects, but runs no link and leaves the node active on its actors.
    void CleanUp();

    void OnTriggered(const Ptr<ZANTHLogic::TriggerPayload>& payload) override;
    std::string DisplayName() const override { return ID; }

    // Conditions find nothing here.
    ZANTHLogic::Variables::ComparisonTypeWrapper GetVariable(
        ZANTHLogic::Variables::ComparisonTypes comparisonType, std::string_view variableID) override;
    Ref<IConditional> Parent() override { return _parent; }
    Ref<IConditional> GetContainer() override;
    GameplayCommon::CoreTypes CoreType() override { return GameplayCommon::CoreTypes::NONE; }
    bool HasState(GameplayCommon::CoreStateKeys, std::string_view) override { return false; }
    Nodes GetTargets() override { return {}; }
    Nodes GetLastImmediateTargets() override { return {}; }
    Nodes GetChildren() override { return {}; }

    /// Playing on an actor ends this node's earlier effects there.
    bool OverwritePrevious = true;
    /// Plays on the targets of whoever raised the event, and not on those that the three fields below choose.
    bool InheritTargetsFromParent = true;
    GameplayCommon::TargetTypes Target = GameplayCommon::TargetTypes::SINGLE;
    GameplayCommon::FactionTypes Faction = GameplayCommon::FactionTypes::ENEMY;
    bool SelfCastOnly = false;
    /// The effect loops until the node is deactivated.
    bool Persistent = false;
    /// An empty one makes the node deaf.
    std::string ID = "New ECFX";
    Triggers ActivationTriggers;
    Triggers DeactivationTriggers;
    List<ChainInfo> Chain;

private:
    std::string EffectIdFor(const ActorAnimationControl& figure) const;
    Ref<ActorController> OwningActor() const;
    Actors ChooseActors(const ZANTHLogic::TriggerPayload& payload) const;
    void PlayOn(const Ref<ActorController>& actor);
    void EndEffectsOn(const Ref<ActorController>& actor);
    void RunLinks(bool ChainInfo::* when, const Actors& actors);

    Ref<IConditional> _parent;
    /// The looping effects that this node has started.
    OrderedMap<Ref<ActorController>, List<Ref<FX>>> _currentFX;
    /// Set while the links run, which may lead back here.
    bool _activating = false;
    bool _deactivating = false;
};
