#pragma once

#include "base/ordered_map.h"
#include "engine/scene/singleton.h"
#include "fx/actor/actor_cinematic.h"

namespace engine {
class Renderer;
}

/// Plays the actors' cinematics in groups by priority, and keeps each actor hidden until its own begins.
class ActorCinematicManager : public Singleton<ActorCinematicManager> {
public:
    using Cinematics = OrderedMap<Ref<ActorController>, List<Ptr<ActorCinematic>>>;

    /// A cinematic that waits for its turn.
    struct QueueData {
        bool IsPlayable() const { return Target && Cinematic; }
        void Hide();
        void Show();

        Ptr<ActorCinematic> Cinematic;
        Ref<ActorController> Target;
        List<Ref<engine::Renderer>> _hidden = {};
    };

    static Cinematics GetCinematicsFromActors(const List<Ref<ActorController>>& actors);

    /// Also true while any is queued.
    bool IsCinematicPlaying() const { return !_currentCinematics.IsEmpty() || !_cinematicQueue.IsEmpty(); }
    void QueueCinematics(const Cinematics& cinematics, std::string_view idFilter, std::string_view lvlFilter);
    void PlayQueue();

    void PlayCinematic(const Ref<ActorController>& target, const Ptr<ActorCinematic>& cinematic);
    void StopCinematic(const Ptr<ActorCinematic>& cinematic);

private:
    Routine QueueRoutine();
    void PlayNextGroup();

    List<Ptr<ActorCinematic>> _currentCinematics;
    List<QueueData> _cinematicQueue;
};
