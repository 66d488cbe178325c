/*
 * Builds the battle's actors from their placements and keeps them in two lists: _pool for those in
 * play and _inactive for those whose model is hidden. DeactivateActor and Reactivate move an actor
 * from one list to the other, so it is in one of them at a time. Most lookups search the pool;
 * only GetInactiveActorsByOwner reads the other list.
 */
#include "battle/actors/actor_factory.h"

#include "base/text.h"
#include "base/type.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_specifications.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/character_placement.h"
#include "battle/rules/effects/property_controller.h"
#include "client/data/model/heroes/character.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/layers.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"

REGISTER_TYPE(ActorFactory);

namespace {

Ref<ActorController> SpawnOn(const Ref<SceneObject>& locator, const std::string& name)
{
    // The locator becomes the actor's parent, and target selection later measures formation
    // distances between these parents.
    const Ref<ActorController> actor = Instantiate<ActorController>("Gameplay/ActorController", locator);
    actor->Object()->SetName(name);
    return actor;
}

void ReportAbilitiesTo(const Ref<BattleManager>& battle, const ActorController& actor)
{
    for (const Ref<AbilityController>& ability : actor.AbilityControllers) {
        ability->RegisterForEvents(battle);
        for (const Ptr<PropertyController>& property : ability->PropertyControllers) {
            // The list of properties may contain nulls, which are passed over.
            if (property)
                property->RegisterForEvents(battle);
        }
    }
}

/// What lies on the character layer casts a shadow, which particles and the shadow blobs must not.
void MoveToCharacterLayer(const ActorController& actor)
{
    const int characterLayer = engine::LayerNamed("Character").value();
    // Inactive children are included, so parts that are shown later are on the right layer too.
    for (const Ref<engine::Renderer>& renderer : actor.GetComponentsInChildren<engine::Renderer>(IncludeInactive)) {
        const Ref<SceneObject> object = renderer->Object();
        if (!object->GetComponent<engine::ParticleSystem>() && !base::Contains(object->Name(), "Blob"))
            object->SetLayer(characterLayer);
    }
}

void DestroyAll(ActorFactory::Actors& actors)
{
    // The list is emptied before anything is destroyed, so code that runs during the destruction
    // cannot change the list being walked.
    for (const Ref<ActorController>& actor : std::exchange(actors, {})) {
        if (actor)
            engine::Destroy(actor->Object());
    }
}

bool IsLiving(const Ref<ActorController>& actor)
{
    return actor && !actor->Dead();
}

bool BelongsTo(const Ref<ActorController>& actor, std::string_view ownerID)
{
    return actor && actor->CharacterBase() && actor->OwnerID == ownerID;
}

}  // namespace

Ref<ActorController> ActorFactory::ConstructActor(
    const Ptr<CharacterPlacement>& placementInfo, const std::string& ownerID)
{
    const Ptr<Character> character = placementInfo->Data;
    // Leaves before anything is spawned or counted, so a placement without character data uses up
    // no ID.
    if (!character->GetCharacterData())
        return {};

    const Ref<BattleManager> battle = BattleManager::Instance();
    const Ref<ActorController> actor = SpawnOn(placementInfo->StartingPositionContainer, character->ID);
    _pool.Add(actor);
    actor->OwnerID = ownerID;
    // The count rises with each actor built and removal does not lower it, so a later actor does
    // not get the ID of a removed one.
    actor->UniqueGameID = _createCount;
    actor->PositionIndex = placementInfo->PositionIndex;
    actor->WaveIndex = placementInfo->WaveIndex;
    // The battle listens before Init runs, so that it receives whatever is posted during the
    // setup.
    actor->RegisterActorEventHandlers(battle);
    actor->Init(character);
    ReportAbilitiesTo(battle, *actor);
    // Everyone but the player's own actors faces the player's position 0; SettleAt turns them back
    // to it after a run.
    if (ownerID != Owners::Player)
        actor->StartLookPosition = battle->GetObjectStartPosition(Owners::Player, 0)->Position();
    ++_createCount;

    battle->CreateActorUIDisplay(actor);
    // Only the body goes to the spawn point. Its parent is still the starting slot, so its
    // neighbours are right even before it has run in.
    if (actor->ActorSpec() && actor->ActorSpec()->RunToStartingPosition)
        actor->Object()->SetPosition(placementInfo->SpawnPosition->Position());
    MoveToCharacterLayer(*actor);
    return actor;
}

void ActorFactory::ConstructActors(const List<Ptr<CharacterPlacement>>& placements, const std::string& ownerID,
    const std::function<void(const Actors&)>& callback)
{
    Actors built;
    for (const Ptr<CharacterPlacement>& placement : placements) {
        if (const Ref<ActorController> actor = ConstructActor(placement, ownerID))
            built.Add(actor);
    }
    // Called even if nothing was built, with an empty list.
    if (callback)
        callback(built);
}

void ActorFactory::RemoveActor(Ref<ActorController> actor, bool destroy)
{
    // Only actors in the pool are handled; one that is already inactive is left alone, even when
    // destroy is set.
    if (!actor || !_pool.Remove(actor))
        return;
    if (destroy)
        engine::Destroy(actor->Object());
    else
        DeactivateActor(actor);
}

// Takes the list by value, because each removal changes the pool and a reference to the pool would
// change during the loop.
void ActorFactory::RemoveActors(Actors actors, bool destroy)
{
    for (const Ref<ActorController>& actor : actors)
        RemoveActor(actor, destroy);
}

void ActorFactory::DeactivateActor(Ref<ActorController> actor)
{
    // Being added to the list is also the test: a second call finds the actor there and does
    // nothing.
    if (!actor || !_inactive.AddUnique(actor))
        return;
    // Changes nothing when RemoveActor has already taken the actor out, but a direct call depends
    // on it.
    _pool.Remove(actor);
    // Only the model is hidden; the actor itself is kept, which lets Reactivate bring it back.
    actor->ModelContainer->SetActive(false);
}

void ActorFactory::Reactivate(Ref<ActorController> actor)
{
    if (!actor || !_inactive.Remove(actor))
        return;
    _pool.Add(actor);
    actor->ModelContainer->SetActive(true);
}

void ActorFactory::ClearPool()
{
    DestroyAll(_pool);
}

void ActorFactory::ClearInactive()
{
    DestroyAll(_inactive);
}

ActorFactory::Actors ActorFactory::GetActorsByOwner(std::string_view ownerID) const
{
    return _pool.FindAll([ownerID](const auto& actor) { return IsLiving(actor) && BelongsTo(actor, ownerID); });
}

ActorFactory::Actors ActorFactory::GetInactiveActorsByOwner(std::string_view ownerID) const
{
    return _inactive.FindAll([ownerID](const auto& actor) {
        // Actors of earlier waves can still be in the list: with wave 2 running, one from wave 1
        // is not returned.
        return BelongsTo(actor, ownerID) && actor->WaveIndex == BattleManager::Instance()->CurrentWaveIndex;
    });
}

ActorFactory::Actors ActorFactory::GetLivingActors() const
{
    return _pool.FindAll(IsLiving);
}

Ref<ActorController> ActorFactory::GetActorByUniqueID(int id) const
{
    // Finds dead actors as long as they are in the pool, but not deactivated ones.
    return _pool.Find([id](const auto& actor) { return actor && actor->UniqueGameID == id; });
}

Ref<ActorController> ActorFactory::GetActorByOwnerAndPosition(std::string_view owner, int pos) const
{
    return _pool.Find([owner, pos](const auto& actor) {
        // A dead actor does not count as holding its position, which is what makes
        // GetCompanionTargetOverride fall back to position 0.
        return IsLiving(actor) && actor->OwnerID == owner && actor->PositionIndex == pos;
    });
}

int ActorFactory::GetActorIndex(const Ref<ActorController>& actor) const
{
    // The place in the pool, which has nothing to do with PositionIndex and may change when other
    // actors are removed.
    return _pool.IndexOf(actor);
}
