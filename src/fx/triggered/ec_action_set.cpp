/*
 * Runs a list of actions through their life in a battle. OnStarted puts them in the static pool at
 * once, then JoinBattle waits for the battle manager before it connects triggers and plays the
 * actions marked PlayOnAwake. Broadcasts come in separately through TriggerECAction.
 */
#include "fx/triggered/ec_action_set.h"

#include "base/type.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/logic/trigger.h"
#include "fx/core/fx_globals.h"

void ECActionSet::Describe(base::Type<ECActionSet>& type)
{
    type.Base<Component>()
        .Field("ECActions", &ECActionSet::ECActions)
        .Method("TriggerECAction", &ECActionSet::TriggerECAction);
}

void ECActionSet::TriggerECAction(std::string id)
{
    if (FXGlobals::editMode || id.empty() || _broadcastReceived)
        return;
    for (const Ptr<ECAction>& action : ECActions) {
        if (action && action->BroadcastID == id) {
            // The flag is tested only before the loop, so further actions with the same id still
            // play in this call. An id that matches nothing leaves the set listening.
            _broadcastReceived = true;
            action->Activate();
        }
    }
}

void ECActionSet::OnStarted()
{
    // Empty entries must go first, because the pool, JoinBattle and the dependency checks use each
    // action without testing it.
    ECActions.RemoveAll([](const Ptr<ECAction>& action) { return !action; });
    for (const Ptr<ECAction>& action : ECActions)
        ECPool.AddUnique(action);
    StartRoutine(JoinBattle());
}

void ECActionSet::OnDestroyed()
{
    // The pool is static and outlives the set; actions left in it would still count towards the
    // dependencies of others.
    for (const Ptr<ECAction>& action : ECActions)
        ECPool.Remove(action);
    FXMessageListener::OnDestroyed();
}

Routine ECActionSet::JoinBattle()
{
    // Looks again each frame, so the set may start before the battle exists.
    while (!BattleManager::Instance())
        co_await NextFrame();
    for (const Ptr<ECAction>& action : ECActions) {
        if (action->ActivationTrigger)
            action->ActivationTrigger->Init(action);
        if (action->PlayOnAwake)
            action->Activate();
    }
}
