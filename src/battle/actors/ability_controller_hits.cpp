/*
 * Readies the actions of a use and lands them as the move's effects report hits.
 * CreateOutputActionSet builds one action per primary target plus its secondary ones, each with a
 * hit value and a choice of effects. OnFXHitEvent later finds them again through IDs made of
 * actor, ability, activation count and hit numbers, so both sides must number hits alike.
 * LandAction applies an action and marks it Activated, which LandActionsUpTo relies on to land
 * none twice.
 */
#include <limits>

#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/card_figures.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/outputs/output_manager.h"
#include "battle/rules/utility/sides.h"
#include "core/random_utility.h"
#include "fx/core/fx_base.h"
#include "fx/core/fx_hit_data.h"

using GameplayCommon::LocationTypes;
using GameplayCommon::TargetTypes;
using OutputManagerUtility::PrimaryHit;

namespace {

/// Adds up the damage of a use while it is readied, so that random hits are not wasted on those it will have killed.
class DamageForecast {
public:
    explicit DamageForecast(const List<Ref<ActorController>>& candidates)
        : _survivors(candidates)
    {
        // Damage is tracked for these candidates alone; an actor outside the list never counts as
        // doomed.
        for (const Ref<ActorController>& candidate : candidates) {
            if (candidate)
                _damage.Set(candidate, 0);
        }
    }

    /// Uses up a seeded draw when it replaces the target.
    Ref<ActorController> SpareTheDoomed(const Ref<ActorController>& target) const
    {
        // Once no survivors are left the original target is kept, and no draw is made.
        if (_survivors.IsEmpty() || !IsDoomed(target))
            return target;
        return _survivors[RandomUtility::RandRange_Deterministic(0, _survivors.Count())];
    }

    void Add(const OutputAction& action, const Ref<ActorController>& target)
    {
        if (float* damage = _damage.Find(target))
            *damage += action.GetActionDamage();
        // Has to follow the addition above, so that the hit that would kill takes the target out
        // of the draw for the next one.
        if (IsDoomed(target))
            _survivors.Remove(target);
    }

private:
    bool IsDoomed(const Ref<ActorController>& target) const
    {
        const float* damage = _damage.Find(target);
        // Health is cut to a whole number first: at 30.9 health, 30 damage is enough to count as
        // doomed.
        return damage && *damage >= static_cast<float>(static_cast<int>(target->Health));
    }

    // Candidates whose forecast damage has not yet reached their health.
    List<Ref<ActorController>> _survivors;
    OrderedMap<Ref<ActorController>, float> _damage;
};

bool AimsAtStage(LocationTypes location)
{
    return location == LocationTypes::STAGE_CENTER_AIR || location == LocationTypes::STAGE_CENTER_GROUND;
}

}  // namespace

std::string AbilityController::GetOutputActionID(int primaryID, int secondaryID)
{
    if (!Actor)
        return "(AB)ERROR - No Actor";
    if (!_abilityBase)
        return "(AB)ERROR - No Ability Base";
    // _activationCount keeps the actions of successive uses apart, so an ID is valid for the
    // current use alone.
    return OutputManagerUtility::FormatActionID(Actor->UniqueGameID, OutputManager::ABILITY_ACTIVATOR_TAG,
        _abilityBase->Id, _activationCount, primaryID, secondaryID);
}

List<Ptr<OutputAction>> AbilityController::CreateOutputActionSet(
    const Actors& primaryTargets, const Ref<IConditional>& initiator, bool forceHit)
{
    const Ref<SceneObject> stageCenter = FindStageCenter();
    DamageForecast forecast(Actor->GetActorsOfFaction(AbilityFactionType, true));
    List<Ptr<OutputAction>> actions;

    for (int primaryID = 0; primaryID < primaryTargets.Count(); ++primaryID) {
        Ref<ActorController> primary = primaryTargets[primaryID];
        // A null target is skipped but keeps its number, so the primary IDs of later targets still
        // match their places in the list.
        if (!primary)
            continue;
        if (AbilityTargetType == TargetTypes::RANDOM)
            primary = forecast.SpareTheDoomed(primary);

        // Secondary hits share the primary target's aim and choice of effects.
        const Ref<SceneObject> aim = AimsAtStage(AbilityLocationType) ? stageCenter : primary->Object();
        const auto ready = [&](const Ref<ActorController>& target, int secondaryID) {
            const Ptr<OutputAction> action = New<OutputAction>();
            // The effects are chosen before this action joins the list, so their dependencies see
            // just the actions readied earlier.
            action->Ready(this, initiator, GetHitValue(primaryID, secondaryID), primaryID, secondaryID, target, aim,
                GetManualProperties(primary, actions), forceHit);
            actions.Add(action);
            AddToHitDict(target);
        };

        // The primary hit goes first: the forecast reads it as the last action, and the secondary
        // hits find it among the previous ones.
        ready(primary, PrimaryHit);
        forecast.Add(*actions.back(), primary);
        for (const SecondaryTargetsInfo& around : SecondaryTargets) {
            const Actors secondaries = primary->GetTargetsFromType(around.Faction, around.Target, false);
            for (int secondaryID = 0; secondaryID < secondaries.Count(); ++secondaryID) {
                if (secondaries[secondaryID])
                    ready(secondaries[secondaryID], secondaryID);
            }
        }
    }
    return actions;
}

Ref<SceneObject> AbilityController::FindStageCenter() const
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    // Without a battle, or for a location other than the stage centre, there is no locator to look
    // up and the result is null.
    if (!battle || !AimsAtStage(AbilityLocationType))
        return {};
    const std::string side = GameplayUtility::GetLocatorIDForTarget(Actor->OwnerID, AbilityFactionType);
    const char* height = AbilityLocationType == LocationTypes::STAGE_CENTER_AIR ? "air" : "ground";
    return GameplayUtility::GetLocator(side + "_center_" + height, battle->LevelLayout());
}

AbilityController::Effects AbilityController::GetManualProperties(
    const Ref<ActorController>& target, const List<Ptr<OutputAction>>& previous) const
{
    Effects chosen;
    List<Ptr<DependencyGroup>> validGroups;
    for (const Ptr<PropertyController>& effect : PropertyControllers) {
        // Effects with activation triggers are not chosen here.
        if (!effect || !effect->ActivationTriggers.IsEmpty())
            continue;
        const List<Ptr<DependencyGroup>> valid = effect->GetValidDependencies(Actor, target, previous);
        // An effect is taken only if all its dependency groups are valid; one failing group rules
        // it out.
        if (valid.Count() == effect->DependencyGroups.Count()) {
            chosen.Add(effect);
            validGroups.AddRange(valid);
        }
    }
    // Runs after the loop because an effect can be overwritten through the groups of one that
    // comes later in the list.
    chosen.RemoveAll(
        [&](const Ptr<PropertyController>& effect) { return DependencyGroup::CanOverwrite(effect, validGroups); });
    return chosen;
}

int AbilityController::GetHitValue(int primaryID, int secondaryID) const
{
    // Several actions can share one hit value: at two actions per hit, primary IDs 2 and 3 both
    // give group 1.
    const int group = primaryID / ActionsPerHit();
    if (group >= HitValues.Count())
        return 100;

    const HitValueInfo& hit = HitValues[group];
    const float share = secondaryID == PrimaryHit ? hit.PrimaryHitValue : hit.SecondaryHitValue();
    const int percent = base::ToInt(static_cast<double>(share * 100.0f + std::numeric_limits<float>::denorm_min()));
    // The modifier is a percentage too and the division drops the fraction: 55 with a modifier of
    // 150 gives 8250 / 100 = 82.
    return percent * _adaptiveTargetValueMod / 100;
}

HitValueInfo AbilityController::GetHitValueInfo(int primaryHitID)
{
    // Defaults are filled in on first need and stay in HitValues, so GetHitValue uses them as well
    // from then on. Until then it answers 100 for an empty list.
    if (HitValues.IsEmpty())
        HitValues = HitValueInfo::DefaultHitValues(PrimaryTargetCount);
    // A hit beyond the list takes the first entry.
    return HitValues[primaryHitID < HitValues.Count() ? primaryHitID : 0];
}

int AbilityController::GetTargetTypeHitIDConversion() const
{
    const bool hitsSeveral = AbilityTargetType == TargetTypes::DOUBLE || AbilityTargetType == TargetTypes::TRIPLE;
    // Goes by the distinct actors found, not by the target type: a TRIPLE that found two gives 2,
    // and one that found a single actor gives 1.
    return hitsSeveral && (_uniqueTargetCount == 2 || _uniqueTargetCount == 3) ? _uniqueTargetCount : 1;
}

void AbilityController::OnFXHitEvent(const base::Value& payload)
{
    const Ref<OutputManager> ledger = OutputManager::Instance();
    const auto event = payload.As<Ptr<FXBase::FXEventPayload>>();
    if (!ledger || !event || !event->EventData().Is<Ptr<FXHitData>>())
        return;

    const auto hit = event->EventData().As<Ptr<FXHitData>>();
    const HitValueInfo info = GetHitValueInfo(hit->HitID);
    const int count = ActionsPerHit();
    List<Ptr<OutputAction>> actions;
    // At two actions per hit, hit 1 covers primary IDs 2 and 3. All are looked up before any
    // lands, so nothing set off by a landing can change the IDs asked for.
    for (int i = 0; i < count; ++i)
        actions.Add(ledger->GetAction(GetOutputActionID(count * hit->HitID + i, hit->SecondaryID)));

    for (const Ptr<OutputAction>& action : actions) {
        // Stops at the first gap; actions before it have landed already.
        if (!action)
            return;
        if (IsInLiveMatch())
            LandActionsUpTo(action);
        else
            LandAction(*action, info);
    }
}

bool AbilityController::IsInLiveMatch()
{
    return BattleManager::Instance() && BattleManager::Instance()->IsLive();
}

List<Ptr<OutputAction>> AbilityController::ReadiedActions()
{
    const Ref<OutputManager> ledger = OutputManager::Instance();
    // Any action of this use would do, as the group is derived from its ID; the first primary hit
    // serves as the sample.
    const std::string group = OutputManagerUtility::FormatGroupIDFromActionID(GetOutputActionID(0, PrimaryHit));
    return ledger ? ledger->GetActionsByGroupID(group) : List<Ptr<OutputAction>>();
}

void AbilityController::LandActionsUpTo(const Ptr<OutputAction>& last)
{
    for (const Ptr<OutputAction>& action : ReadiedActions()) {
        // The hit number is found by undoing the numbering in OnFXHitEvent: primary ID 3 at two
        // actions per hit is hit 1.
        if (!action->Activated)
            LandAction(*action, GetHitValueInfo(action->PrimaryActionID() / ActionsPerHit()));
        // Tested even for an action that had landed before, so the walk does not run on past it.
        if (action == last)
            return;
    }
}

void AbilityController::LandAction(OutputAction& action, const HitValueInfo& hit)
{
    const Ref<ActorController> target = action.ActionTarget;
    // Set before HIT is posted, so that conditions checked by listeners see the target of this
    // hit.
    _lastImmediateTargets = {target};
    RemoveFromHitDict(target);
    if (target && hit.OverrideHitreaction && hit.HitReactionOverrideIntensity != GameplayCommon::IntensityTypes::NONE)
        target->PlayHitReaction(hit.HitReactionOverrideIntensity);

    const Ptr<AbilityEventArgs> args = New<AbilityEventArgs>();
    args->Source = this;
    args->EventType = AbilityEvents::HIT;
    args->Targets = {target};
    args->HitValue = static_cast<float>(action.OutputMod);
    args->PrimaryID = action.PrimaryActionID();
    args->SecondaryID = action.SecondaryActionID();
    Post(args);
    Actor->AbilityHit();

    // Marked before the outputs run: if one of them leads back to LandActionsUpTo, this action is
    // passed over.
    action.Activated = true;
    for (const Ptr<OutputData>& output : action.Outputs) {
        if (!output->Activated)
            output->Activate();
    }
    // Left to the next frame, a death would come before or after the next hit, depending on the frame rate.
    if (target)
        target->DieIfDue();
}

void AbilityController::RemoveFromHitDict(const Ref<ActorController>& actor)
{
    // Counts down what AddToHitDict noted when the actions were readied: with two hits pending,
    // the first leaves 1 and the second removes the entry.
    if (int* pending = _hitDict.Find(actor); pending && --*pending <= 0)
        _hitDict.Remove(actor);
}

int AbilityController::GetPowerTextValue()
{
    return GameplayUtility::GetAbilityPowerValuePreview(this).OutputPower;
}

engine::Color AbilityController::GetPowerTextColour(int basePower)
{
    const Ref<ActorController> target = BattleManager::Instance()->GetCurrentlyTargetedActor();
    const int power = GameplayUtility::GetAbilityBasePowerValue(this, target);
    if (power == basePower)
        return engine::Color::White;
    return power < basePower ? engine::Color::Green : engine::Color::Red;
}
