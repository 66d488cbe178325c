#pragma once

#include <functional>

#include "engine/scene/component.h"

class ActorController;
class CharacterPlacement;

/// Makes the actors of a battle and keeps them: those who take part in the pool, the fallen in the inactive list.
class ActorFactory : public Component {
public:
    using Actors = List<Ref<ActorController>>;

    /// Empty for a character without a row. Both peers of a live match must construct their actors in the same order.
    Ref<ActorController> ConstructActor(const Ptr<CharacterPlacement>& placementInfo, const std::string& ownerID);
    void ConstructActors(const List<Ptr<CharacterPlacement>>& placements, const std::string& ownerID,
        const std::function<void(const Actors&)>& callback = {});

    /// An actor that is not destroyed becomes inactive, and can be revived.
    void RemoveActor(Ref<ActorController> actor, bool destroy);
    void RemoveActors(Actors actors, bool destroy);
    void DeactivateActor(Ref<ActorController> actor);
    /// The actor comes back at the end of the pool.
    void Reactivate(Ref<ActorController> actor);
    void ClearPool();
    void ClearInactive();

    /// The live lists: loop over a copy where an actor may come or go.
    const Actors& ActorPool() const { return _pool; }
    const Actors& Inactive() const { return _inactive; }

    /// The side's living actors.
    Actors GetActorsByOwner(std::string_view ownerID) const;
    /// The side's fallen of the current wave.
    Actors GetInactiveActorsByOwner(std::string_view ownerID) const;
    Actors GetLivingActors() const;
    Ref<ActorController> GetActorByUniqueID(int id) const;
    /// Empty when that actor is dead.
    Ref<ActorController> GetActorByOwnerAndPosition(std::string_view owner, int pos) const;
    int GetActorIndex(const Ref<ActorController>& actor) const;

private:
    Actors _pool;
    Actors _inactive;
    int _createCount = 0;
};
