/*
 * Collects the actors' cinematics and runs them in groups. QueueCinematics filters and sorts them
 * into `_cinematicQueue`; the routine behind PlayQueue then hides the waiting actors, starts the
 * group at the front and waits for `_currentCinematics` to empty. What empties it is a timer for
 * each cinematic, which calls StopCinematic after its Duration.
 */
#include "fx/actor/actor_cinematic_manager.h"

#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_specifications.h"
#include "engine/render/renderer.h"
#include "fx/props/fx_prop_controller.h"

namespace {

/// Left on, it would show the props of a hidden actor again.
void SetPropsEnabled(const ActorController& actor, bool enabled)
{
    if (actor.PropController())
        actor.PropController()->SetEnabled(enabled);
}

}  // namespace

void ActorCinematicManager::QueueData::Hide()
{
    SetPropsEnabled(*Target, false);
    _hidden = Target->AllRenderers();
    for (const Ref<engine::Renderer>& renderer : _hidden) {
        if (renderer)
            renderer->SetEnabled(false);
    }
}

void ActorCinematicManager::QueueData::Show()
{
    SetPropsEnabled(*Target, true);
    // Emptying the list makes a second Show leave the renderers alone. One that has gone since
    // Hide is skipped.
    for (const Ref<engine::Renderer>& renderer : std::exchange(_hidden, {})) {
        if (renderer)
            renderer->SetEnabled(true);
    }
}

ActorCinematicManager::Cinematics ActorCinematicManager::GetCinematicsFromActors(
    const List<Ref<ActorController>>& actors)
{
    Cinematics cinematics;
    for (const Ref<ActorController>& actor : actors) {
        if (actor && actor->ActorSpec() && !actor->ActorSpec()->Cinematics.IsEmpty())
            cinematics.TryAdd(actor, actor->ActorSpec()->Cinematics);
    }
    return cinematics;
}

void ActorCinematicManager::QueueCinematics(
    const Cinematics& cinematics, std::string_view idFilter, std::string_view lvlFilter)
{
    List<QueueData> entries;
    for (const auto& [actor, own] : cinematics) {
        for (const Ptr<ActorCinematic>& cinematic : own) {
            if (actor && cinematic && cinematic->CanPlay(idFilter, lvlFilter))
                entries.Add({cinematic, actor});
        }
    }
    // Sorts only the new entries. If 5 and 1 are waiting and 9 is added, the order is 5, 1, 9.
    entries.Sort([](const QueueData& a, const QueueData& b) { return a.Cinematic->Priority > b.Cinematic->Priority; });
    _cinematicQueue.AddRange(entries);
}

void ActorCinematicManager::PlayQueue()
{
    StartRoutine(QueueRoutine());
}

Routine ActorCinematicManager::QueueRoutine()
{
    // The queue is read afresh each round, so entries added during a group still get their turn.
    while (!_cinematicQueue.IsEmpty()) {
        // Repeated before each group, because an actor shown for one cinematic may be waiting for
        // another.
        for (QueueData& entry : _cinematicQueue) {
            if (entry.IsPlayable())
                entry.Hide();
        }
        PlayNextGroup();
        // Goes on at once if the group started nothing, as when its actors are gone.
        co_await Until([this] { return _currentCinematics.IsEmpty(); });
    }
}

void ActorCinematicManager::PlayNextGroup()
{
    const int priority = _cinematicQueue.front().Cinematic->Priority;
    // With priorities 5, 5 and 2, both fives start together and the 2 stays for the next round.
    while (!_cinematicQueue.IsEmpty() && _cinematicQueue.front().Cinematic->Priority == priority) {
        QueueData entry = _cinematicQueue.TakeAt(0);
        if (!entry.IsPlayable())
            continue;
        entry.Show();
        PlayCinematic(entry.Target, entry.Cinematic);
    }
}

void ActorCinematicManager::PlayCinematic(const Ref<ActorController>& target, const Ptr<ActorCinematic>& cinematic)
{
    // A cinematic holds a single target, so it is not started again while it runs.
    if (_currentCinematics.Contains(cinematic))
        return;
    cinematic->Play(target);
    _currentCinematics.Add(cinematic);
    // Set even if Play gave up for want of an animation control, so the queue still moves on.
    CallAfter(cinematic->Duration, [this, cinematic] { StopCinematic(cinematic); });
}

void ActorCinematicManager::StopCinematic(const Ptr<ActorCinematic>& cinematic)
{
    if (!cinematic)
        return;
    _currentCinematics.Remove(cinematic);
    cinematic->Stop();
}
