/*
 * Plays looping or one-shot effects on actors as battle events come in, and passes that on to
 * linked nodes. A trigger reports to OnTriggered, which picks the actors once and then calls
 * Activate, Deactivate or both. Each of these registers or unregisters the node on every actor,
 * starts or ends the effects there, and runs the links last. UpdateChains has to resolve the links
 * of a group beforehand, since a link without a target is skipped. Looping effects are kept by
 * actor in _currentFX, which is how a later call finds the ones to end.
 */
#include "battle/rules/triggered/ecfx_controller.h"

#include "base/type.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/effects/property_controller.h"
#include "fx/actor/actor_animation_control.h"
#include "fx/core/fx_manager.h"

using ZANTHLogic::Trigger;

namespace {

/// Holds a flag up for as long as it lives.
class Raised {
public:
    explicit Raised(bool& flag)
        : _flag(flag)
        , _before(std::exchange(flag, true))
    {
    }
    // Puts back the earlier value instead of plain false, so a nested guard on the same flag does
    // not lower it while the outer one still lives.
    ~Raised() { _flag = _before; }

private:
    bool& _flag;
    bool _before;
};

}  // namespace

// Target is not among the fields, because UpdateChains fills it in from ECID.
void ECFXController::ChainInfo::Describe(base::Type<ChainInfo>& type)
{
    type.Field("ECID", &ChainInfo::ECID)
        .Field("OnActivate", &ChainInfo::OnActivate)
        .Field("OnDeactivate", &ChainInfo::OnDeactivate)
        .Field("Activate", &ChainInfo::Activate)
        .Field("Deactivate", &ChainInfo::Deactivate);
}

void ECFXController::Describe(base::Type<ECFXController>& type)
{
    type.Field("OverwritePrevious", &ECFXController::OverwritePrevious)
        .Field("InheritTargetsFromParent", &ECFXController::InheritTargetsFromParent)
        .Field("Persistent", &ECFXController::Persistent)
        .Field("Target", &ECFXController::Target)
        .Field("Faction", &ECFXController::Faction)
        .Field("SelfCastOnly", &ECFXController::SelfCastOnly)
        .Field("ID", &ECFXController::ID)
        .Field("ActivationTriggers", &ECFXController::ActivationTriggers)
        .Field("DeactivationTriggers", &ECFXController::DeactivationTriggers)
        .Field("Chain", &ECFXController::Chain);
}

void ECFXController::InitializeGroup(const Ref<IConditional>& parent, const Group& nodes)
{
    for (const Ptr<ECFXController>& node : nodes)
        node->Initialize(parent);
}

void ECFXController::UninitializeGroup(const Group& nodes)
{
    for (const Ptr<ECFXController>& node : nodes)
        node->Uninitialize();
}

void ECFXController::UpdateChains(const Group& nodes)
{
    for (const Ptr<ECFXController>& node : nodes) {
        for (ChainInfo& link : node->Chain) {
            // When no node of the group has this ID, the link keeps the target it had, which is
            // none for a fresh link.
            if (const auto named
                = nodes.Find([&link](const Ptr<ECFXController>& other) { return other->ID == link.ECID; }))
                link.Target = named;
        }
    }
}

// Adds without looking at what the list already holds, so a second call on the same list leaves
// two death triggers in it.
void ECFXController::CreateDefaultDeactivationTrigger(Triggers& triggers)
{
    const Ptr<Trigger> death = New<Trigger>();
    death->EventCategory = BattleManagerEventCategories::ACTOR;
    death->ActorEvent = ActorEvents::KILLED;
    death->FocusType = GameplayCommon::FocusTypes::TARGET;
    death->ReceiveLocalEventsOnly = false;
    death->ReceiveGlobalEventsOnly = true;
    death->CoreTypeForGlobalEvents = GameplayCommon::CoreTypes::ACTOR;
    triggers.Add(death);
}

void ECFXController::Initialize(const Ref<IConditional>& parent)
{
    // The parent is stored first, because the triggers are handed this node and it answers Parent
    // and GetContainer from that field.
    _parent = parent;
    Trigger::InitGroup(ActivationTriggers, this, this, parent);
    Trigger::InitGroup(DeactivationTriggers, this, this, parent);
}

void ECFXController::Uninitialize()
{
    // The triggers are disconnected before the effects end, so that no event can start a new
    // effect after the cleanup.
    Trigger::UnInitGroup(ActivationTriggers, this);
    Trigger::UnInitGroup(DeactivationTriggers, this);
    CleanUp();
}

void ECFXController::Preload(const Ref<ActorAnimationControl>& figure) const
{
    // Uses the same effect id and storage as PlayOn, so what is loaded here is what will be asked
    // for later.
    if (!ID.empty() && figure)
        FXManager::Instance()->PreloadFX(EffectIdFor(*figure), AssetStorage::TEMPORARY);
}

void ECFXController::Activate(const Actors& actors)
{
    const Raised activating(_activating);
    for (const Ref<ActorController>& actor : actors) {
        if (!actor)
            continue;
        // The actor is given the node even if PlayOn then finds no figure or no effect to play.
        actor->AddActiveECController(this);
        PlayOn(actor);
    }
    RunLinks(&ChainInfo::OnActivate, actors);
}

void ECFXController::Deactivate(const Actors& actors)
{
    const Ptr<ECFXController> hold = this;  // An actor may be the last to hold this node.
    // Declared after the hold and therefore destroyed before it. The guard's destructor writes to
    // a member of this node, which must still exist at that point.
    const Raised deactivating(_deactivating);
    for (const Ref<ActorController>& actor : actors) {
        if (!actor)
            continue;
        actor->RemoveActiveECController(hold);
        EndEffectsOn(actor);
    }
    RunLinks(&ChainInfo::OnDeactivate, actors);
}

// One-shot effects are not recorded in _currentFX, so those still playing run on to their end.
void ECFXController::CleanUp()
{
    for (const Ref<ActorController>& actor : _currentFX.Keys())
        EndEffectsOn(actor);
}

void ECFXController::OnTriggered(const Ptr<ZANTHLogic::TriggerPayload>& payload)
{
    if (ID.empty() || !payload)
        return;
    // Chosen once for both steps, so a trigger that stands in both lists activates and then
    // deactivates the node on the same actors.
    const Actors actors = ChooseActors(*payload);
    // Compares identity and not settings: two triggers with equal fields still count as different
    // sources.
    const auto isSource = [&payload](const Ptr<Trigger>& trigger) { return payload->TriggerSource == trigger.Get(); };
    if (ActivationTriggers.Any(isSource))
        Activate(actors);
    if (DeactivationTriggers.Any(isSource))
        Deactivate(actors);
}

ZANTHLogic::Variables::ComparisonTypeWrapper ECFXController::GetVariable(
    ZANTHLogic::Variables::ComparisonTypes comparisonType, std::string_view /*variableID*/)
{
    return {.ComparisonType = comparisonType};
}

Ref<ZANTHLogic::IConditional> ECFXController::GetContainer()
{
    // Climbs through the parents to the outermost container. A node without a parent is its own.
    return _parent ? _parent->GetContainer() : this;
}

std::string ECFXController::EffectIdFor(const ActorAnimationControl& figure) const
{
    return FXManager::Instance()->EffectIdFor("ec_" + ID, figure.UniqueMoveID);
}

Ref<ActorController> ECFXController::OwningActor() const
{
    // The parent may be a property, an ability or an actor. A property leads to its ability and an
    // ability to its actor; a parent that is neither is tried as the actor itself.
    const Ref<PropertyController> property = _parent.As<PropertyController>();
    const Ref<AbilityController> ability = property ? property->Ability : _parent.As<AbilityController>();
    return ability ? ability->Actor : _parent.As<ActorController>();
}

ECFXController::Actors ECFXController::ChooseActors(const ZANTHLogic::TriggerPayload& payload) const
{
    if (!InheritTargetsFromParent) {
        const Ref<ActorController> owner = OwningActor();
        return owner ? owner->GetTargetsFromType(Faction, Target, SelfCastOnly) : Actors();
    }
    const Ref<IConditional> initiator = payload.EventData ? payload.EventData->Initiator : nullptr;
    if (!initiator)
        return {};
    // A target that is not an actor becomes an empty entry here, and Activate and Deactivate pass
    // over those.
    return initiator->GetTargets().Map([](const Ref<IConditional>& target) { return target.As<ActorController>(); });
}

void ECFXController::PlayOn(const Ref<ActorController>& actor)
{
    const Ref<ActorAnimationControl> figure = actor->ActorAnimControl;
    const Ref<FX> effect = figure
        ? FXManager::Instance()->LoadFX(EffectIdFor(*figure), figure->Object(), AssetStorage::TEMPORARY)
        : nullptr;
    if (!effect)
        return;
    effect->loop = Persistent;
    effect->Play();
    // The earlier effects end only once the new one has loaded, so a failed load leaves them
    // running. This must also come before the new effect is recorded below, or it would be stopped
    // along with them.
    if (OverwritePrevious)
        EndEffectsOn(actor);
    if (Persistent)
        _currentFX[actor].Add(effect);
}

void ECFXController::EndEffectsOn(const Ref<ActorController>& actor)
{
    // The list is taken out before its entry is removed, so the loop no longer needs the map.
    const List<Ref<FX>> effects = _currentFX.Get(actor);
    _currentFX.Remove(actor);
    for (const Ref<FX>& effect : effects) {
        if (!effect)
            continue;
        effect->loop = false;
        effect->Stop();
    }
}

// The flags keep circular links from recursing without end. If A activates B and B links back to
// activate A, the second step finds A's _activating raised and stops. The two flags are separate,
// so B may still deactivate A while A is being activated.
void ECFXController::RunLinks(bool ChainInfo::* when, const Actors& actors)
{
    for (const ChainInfo& link : Chain) {
        if (!link.Target || !(link.*when))
            continue;
        if (link.Activate && !link.Target->_activating)
            link.Target->Activate(actors);
        if (link.Deactivate && !link.Target->_deactivating)
            link.Target->Deactivate(actors);
    }
}
