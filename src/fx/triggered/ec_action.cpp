/*
 * Decides whether an action may play, and plays it. A trigger arrives through OnTriggered, while
 * other callers use Activate directly; both paths go through CheckDependency before Play loads the
 * effect. Dependencies are looked up by id in the pool that all started action sets share, so an
 * action can depend on one in another set.
 */
#include "fx/triggered/ec_action.h"

#include "base/log.h"
#include "base/type.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/logic/trigger.h"
#include "fx/core/fx_manager.h"
#include "fx/triggered/ec_action_set.h"

void ECAction::DependencyInfo::Describe(base::Type<DependencyInfo>& type)
{
    type.Field("DependencyID", &DependencyInfo::DependencyID)
        .Field("DependencyRequirement", &DependencyInfo::DependencyRequirement);
}

bool ECAction::DependencyInfo::IsMetBy(const ECAction& action) const
{
    // An action without a trigger counts as not fired. With an activation count of 2, TRIGGERED is
    // met and NOT_TRIGGERED is not; with a count of 0 it is the other way round.
    const bool fired = action.ActivationTrigger && action.ActivationTrigger->ActivationCount() > 0;
    return action.UniqueID == DependencyID && fired == (DependencyRequirement == DependencyReqs::TRIGGERED);
}

void ECAction::Describe(base::Type<ECAction>& type)
{
    type.Field("UniqueID", &ECAction::UniqueID)
        .Field("ActivationTrigger", &ECAction::ActivationTrigger)
        .OptionalField("ECTarget", &ECAction::ECTarget)
        .OptionalField("EC", &ECAction::EC)
        .Field("BroadcastID", &ECAction::BroadcastID)
        .Field("Persistent", &ECAction::Persistent)
        .Field("PlayOnAwake", &ECAction::PlayOnAwake)
        .Field("HasDependency", &ECAction::HasDependency)
        .Field("CleanUpOnLoad", &ECAction::CleanUpOnLoad)
        .Field("Dependencies", &ECAction::Dependencies);
}

void ECAction::OnTriggered(const Ptr<ZANTHLogic::TriggerPayload>& payload)
{
    // Only this path requires EC. A direct call to Activate can reach Play without it, which is
    // why Play checks again.
    if (payload && EC)
        Activate();
}

void ECAction::Activate()
{
    if (!CheckDependency())
        return;
    Play();

    const Ref<BattleManager> battle = BattleManager::Instance();
    // The exchange comes last in the condition, so the mark is set only when the target is really
    // added. Later activations find it set and do not add the target twice.
    if (CleanUpOnLoad && battle && ECTarget && !std::exchange(_markedForClean, true))
        battle->RemoveOnWaveTransition.Add(ECTarget);
}

bool ECAction::CheckDependency() const
{
    // Each dependency needs some pooled action that meets it. An id that no pooled action has
    // therefore fails, even under NOT_TRIGGERED.
    return !HasDependency || Dependencies.All([](const DependencyInfo& dependency) {
        return ECActionSet::Pool().Any([&](const Ptr<ECAction>& action) { return dependency.IsMetBy(*action); });
    });
}

void ECAction::Play() const
{
    const std::string id = EC ? EC->Name() : "";
    const Ref<FX> effect = FXManager::Instance()->LoadFX(id, ECTarget, AssetStorage::TEMPORARY);
    if (!effect)
        return base::LogError("Could not find activate fx for: {}", id);
    // The loop flag is set before the effect starts playing.
    effect->loop = Persistent;
    effect->Play();
}
