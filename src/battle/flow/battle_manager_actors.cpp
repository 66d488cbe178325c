/*
 * Answers questions about who takes part in a battle and finds named spots in its scene. Actor
 * queries filter the lists handed out by the factory; without a factory they work on empty lists,
 * so the "all dead" checks then answer true. Scene lookups go through GetLocator, which remembers
 * its hits in _locators. They nest from the stage container to the formation for the current wave
 * and then to a spot inside that formation.
 */
#include "battle/flow/battle_manager.h"

#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/rules/utility/sides.h"
#include "core/utils.h"

namespace {

constexpr int LargestFormation = 3;

// An empty owner matches actors of every side. The null check runs first, so predicates that chain
// further conditions with && can dereference the actor.
bool BelongsTo(const Ref<ActorController>& actor, std::string_view ownerOrAny)
{
    return actor && (ownerOrAny.empty() || actor->OwnerID == ownerOrAny);
}

}  // namespace

BattleManager::Actors BattleManager::Pool() const
{
    return _factory ? _factory->ActorPool() : Actors();
}

BattleManager::Actors BattleManager::LivingActorsOf(std::string_view ownerID) const
{
    return _factory ? _factory->GetActorsByOwner(ownerID) : Actors();
}

Ref<ActorController> BattleManager::GetPlayerActor(bool getFromFactory) const
{
    if (!getFromFactory)
        return _player;
    const Actors living = LivingActorsOf(PLAYER_TAG);
    return living.IsEmpty() ? nullptr : living.front();
}

// Takes the first match in pool order and counts every owner except PLAYER_TAG as an enemy, while
// GetEnemies requires OPPONENT_TAG and a character object.
Ref<ActorController> BattleManager::GetNextEnemyAttacker() const
{
    return Pool().Find([](const auto& actor) { return actor && actor->OwnerID != PLAYER_TAG && !actor->Dead(); });
}

BattleManager::Actors BattleManager::GetEnemies(bool ignoreDead) const
{
    return Pool().FindAll([ignoreDead](const auto& actor) {
        return BelongsTo(actor, OPPONENT_TAG) && actor->CharacterObj() && !(ignoreDead && actor->Dead());
    });
}

List<Ref<SceneObject>> BattleManager::GetOwnerObjects(std::string_view ownerID) const
{
    return GameplayUtility::ActorListToSceneObjectList(
        Pool().FindAll([ownerID](const auto& actor) { return actor && actor->OwnerID == ownerID; }));
}

bool BattleManager::ActorIsEnemyPlayer(const Ref<ActorController>& actor) const
{
    return IsPVP() && actor && actor->IsEnemyPC();
}

std::string BattleManager::GetOpposingOwner(std::string_view ownerID)
{
    return GameplayUtility::GetInverseOwner(ownerID);
}

bool BattleManager::CheckActorState(ActorStates state, std::string_view owner) const
{
    return Pool().Any([=](const auto& actor) { return BelongsTo(actor, owner) && actor->ActorState() == state; });
}

bool BattleManager::CheckActorIsDying(std::string_view owner) const
{
    return Pool().Any([owner](const auto& actor) { return BelongsTo(actor, owner) && actor->PlayingDeathOutro(); });
}

bool BattleManager::AreAllDead(std::string_view ownerID) const
{
    return LivingActorsOf(ownerID).IsEmpty();
}

bool BattleManager::AreAllActorsDead() const
{
    return !_factory || _factory->GetLivingActors().IsEmpty();
}

// A position that no actor holds counts as dead.
bool BattleManager::IsDead(int positionIndex, std::string_view ownerID) const
{
    const Ref<ActorController> holder = Pool().Find(
        [=](const auto& actor) { return actor && actor->OwnerID == ownerID && actor->PositionIndex == positionIndex; });
    return !holder || holder->Dead();
}

int BattleManager::CurrentAliveEnemyCountInWave() const
{
    return LivingActorsOf(OPPONENT_TAG).Count();
}

// The loop does not stop at the first match, so Kill reaches every actor registered at that
// position for the owner.
void BattleManager::KillActor(int positionIndex, std::string_view owner)
{
    for (const Ref<ActorController>& actor : Pool()) {
        if (actor && actor->OwnerID == owner && actor->PositionIndex == positionIndex)
            actor->Kill();
    }
}

Ref<SceneObject> BattleManager::GetLocator(std::string_view locatorID, const Ref<SceneObject>& container)
{
    // The container's id keeps equal names in different containers apart: locator "3" in container
    // 42 is stored as "42/3". A null container uses id 0.
    const std::string key = fmt::format("{}/{}", container ? container->InstanceId() : 0, locatorID);
    if (const Ref<SceneObject> cached = _locators.Get(key))
        return cached;

    const Ref<SceneObject> locator = QEL::Stavik::Utils::FindSceneObject(locatorID, container);
    // Misses are not stored, so an object that appears later can still be found.
    if (locator)
        _locators.Set(key, locator);
    return locator;
}

Ref<SceneObject> BattleManager::GetStageContainer()
{
    return GetLocator(Stage(), _levelLayout);
}

Ref<SceneObject> BattleManager::GetFormationLocator(const std::string& locatorID)
{
    // Valid placements choose the formation by name: two give "2", while five are capped to "3".
    const int opponents = _config->GetEnemyPlacementsByWave(CurrentWaveIndex).Count([](const auto& placement) {
        return placement->IsValid();
    });
    const Ref<SceneObject> formation
        = GetLocator(std::to_string(std::min(opponents, LargestFormation)), GetStageContainer());
    // Stops here when the formation is missing, because passing null on would search and cache
    // under id 0.
    return formation ? GetLocator(locatorID, formation) : nullptr;
}

Ref<SceneObject> BattleManager::GetObjectStartPosition(std::string_view ownerID, int posIndex)
{
    return GetFormationLocator(fmt::format("{}{}", ownerID, posIndex));
}

Ref<SceneObject> BattleManager::GetObjectSpawnPosition(std::string_view ownerID, int posIndex)
{
    return GetFormationLocator(fmt::format("{}_spawn{}", ownerID, posIndex));
}

// Hangs directly under the stage container, so it does not depend on the number of opponents.
Ref<SceneObject> BattleManager::GetOwnerLookPosition(std::string_view ownerID)
{
    return GetLocator(std::string(ownerID) + LOOK_POSITION, GetStageContainer());
}
