/*
 * Works out whom an ability reaches and how far away things are. GetTargetsFromType collects the
 * candidates of a faction, picks a primary among them, finds its neighbours in the formation and
 * combines these according to the target type. The GetTargetFromType forms take the first living
 * entry of that result. The distance helpers work on scene objects alone and feed InAbilityRange.
 */
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/property_controller.h"
#include "core/random_utility.h"

using GameplayCommon::FactionTypes;
using GameplayCommon::TargetTypes;
using Actors = ActorController::Actors;

namespace {

/// How far apart two formation slots may be and still count as adjacent.
constexpr float NeighbourRadius = 4.5f;
// These are the values AngleDir returns, which lets Neighbour compare its side with the result
// directly.
constexpr int LeftSide = -1;
constexpr int RightSide = 1;

// Null outside a battle, so callers test it before use.
Ref<ActorFactory> Factory()
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    return battle ? battle->Factory() : nullptr;
}

bool IsLiving(const Ref<ActorController>& actor)
{
    return actor && !actor->Dead();
}

Actors Present(const Actors& actors)
{
    return actors.FindAll([](const Ref<ActorController>& actor) { return bool(actor); });
}

Actors MembersOf(FactionTypes faction, const ActorFactory& factory, const std::string& ownerID)
{
    // For the opponent's actors own is Opponent and other is Player; for the player's actors it is
    // the reverse.
    const char* own = ownerID == Owners::Opponent ? Owners::Opponent : Owners::Player;
    const char* other = ownerID == Owners::Player ? Owners::Opponent : Owners::Player;
    switch (faction) {
    case FactionTypes::FRIENDLY:
        return factory.GetActorsByOwner(own);
    case FactionTypes::ENEMY:
        return factory.GetActorsByOwner(other);
    case FactionTypes::ALL:
        // No test for life is made here, whereas GetActorsByOwner returns the living only. Code
        // that needs a living actor has to check for itself.
        return factory.ActorPool();
    case FactionTypes::FRIENDLY_DEAD:
        return factory.GetInactiveActorsByOwner(own);
    case FactionTypes::ENEMY_DEAD:
        return factory.GetInactiveActorsByOwner(other);
    case FactionTypes::ALL_DEAD:
        return factory.Inactive();
    }
    return {};
}

// The list must not be empty, because the fallback takes its first entry. That entry is used when
// no living candidate is targeted, and it may be dead.
Ref<ActorController> PrimaryAmong(const Actors& candidates)
{
    const Ref<ActorController> selected
        = candidates.Find([](const Ref<ActorController>& actor) { return IsLiving(actor) && actor->Targeted(); });
    return selected ? selected : candidates.front();
}

/// The candidate in the nearest adjacent slot on that side of the primary; the earlier one wins a tie.
/// Only the slots count: where the bodies stand and look at this moment differs between the peers of a live match.
Ref<ActorController> Neighbour(const Ref<ActorController>& primary, const Actors& candidates, int side)
{
    // The slot is the object the actor was spawned under. A primary without one has no neighbours
    // at all.
    const Ref<SceneObject> slot = primary->Object()->Parent();
    Ref<ActorController> nearest;
    float nearestDistance = 0;
    for (const Ref<ActorController>& candidate : Present(candidates)) {
        const Ref<SceneObject> other = candidate->Object()->Parent();
        if (candidate == primary || !slot || !other)
            continue;
        const float distance = engine::Distance(slot->Position(), other->Position());
        // With slots 3, 4 and 5 units away on the wanted side, the one at 3 wins and the one at 5
        // is beyond the radius.
        if (distance > NeighbourRadius || (nearest && distance >= nearestDistance))
            continue;
        if (ActorController::AngleDir(slot->Position(), other->Position(), slot->Forward(), slot->Up()) == side) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

/// Who shares a DOUBLE hit with the primary at that position.
Ref<ActorController> Partner(int position, const Ref<ActorController>& right, const Ref<ActorController>& left)
{
    // Position 0 can share with either side and prefers the right, while 1 and 2 look to one side
    // only. Without a partner, the hit stays with the primary alone, because Present drops the
    // null.
    switch (position) {
    case 0:
        return right ? right : left;
    case 1:
        return right;
    case 2:
        return left;
    default:
        return {};
    }
}

// Height is left out, so an offset of (3, 9, 4) measures 5.
float GroundDistance(const Ref<SceneObject>& a, const Ref<SceneObject>& b)
{
    const Vec3 offset = a->Position() - b->Position();
    return engine::Length(Vec2(offset.x, offset.z));
}

}  // namespace

Actors ActorController::GetActorsOfFaction(FactionTypes faction, bool includePlayer) const
{
    if (!Factory())
        return {};
    Actors actors = MembersOf(faction, *Factory(), OwnerID);
    // Despite its name, includePlayer is about this actor itself and not about the player's side.
    if (!includePlayer)
        actors.RemoveAll([this](const Ref<ActorController>& actor) { return actor == this; });
    return actors;
}

Actors ActorController::GetTargetsFromType(FactionTypes factionType, TargetTypes targetType, bool selfCastOnly)
{
    const Actors candidates = GetActorsOfFaction(factionType, true);
    // PrimaryAmong and the random pick both need at least one candidate.
    if (candidates.IsEmpty())
        return {};

    const Ref<ActorController> primary = PrimaryAmong(candidates);
    const Ref<ActorController> right = Neighbour(primary, candidates, RightSide);
    const Ref<ActorController> left = Neighbour(primary, candidates, LeftSide);
    switch (targetType) {
    case TargetTypes::SINGLE:
        // A self cast returns this actor whatever is targeted, but the flag has no effect on the
        // ENEMY faction.
        return {selfCastOnly && factionType != FactionTypes::ENEMY ? this : primary};
    case TargetTypes::DOUBLE:
        return Present({primary, Partner(primary->PositionIndex, right, left)});
    case TargetTypes::ADJACENT:
        return Present({right, left});
    case TargetTypes::RANDOM:
        // The draw is deterministic, so peers agree only if they get here with the same candidates
        // in the same order.
        return {GetRandomFromList(candidates)};
    case TargetTypes::AOE:
        return Present({primary, right, left});
    case TargetTypes::ADJACENT_ALL:
        // Leaves out the acting actor, not the primary, and takes no account of slots.
        return candidates.FindAll(
            [this](const Ref<ActorController>& actor) { return actor->UniqueGameID != UniqueGameID; });
    // TRIPLE takes every candidate, however many there are.
    case TargetTypes::TRIPLE:
        break;
    }
    return candidates;
}

Actors ActorController::GetTargetsFromType(const Ptr<PropertyController>& property)
{
    return GetTargetsFromType(property->FactionType, property->TargetType, property->SelfCastOnly);
}

Ref<ActorController> ActorController::GetTargetFromType(
    FactionTypes factionType, TargetTypes targetType, bool selfCastOnly)
{
    // Null when the list is empty or holds nobody alive.
    return GetTargetsFromType(factionType, targetType, selfCastOnly).Find(IsLiving);
}

Ref<ActorController> ActorController::GetTargetFromType(const Ptr<PropertyController>& property)
{
    return GetTargetsFromType(property).Find(IsLiving);
}

Ref<ActorController> ActorController::GetCompanionTargetOverride() const
{
    if (!Factory())
        return {};
    const std::string opponents = BattleManager::GetOpposingOwner(OwnerID);
    // The sides face each other, so their companions' positions are mirrored.
    if (PositionIndex == 1 || PositionIndex == 2) {
        // Position 1 looks for the opponent at 2, and 2 for the one at 1. If nobody living stands
        // there, the choice falls to position 0, as it does for any other position.
        if (const Ref<ActorController> opposite
            = Factory()->GetActorByOwnerAndPosition(opponents, PositionIndex == 1 ? 2 : 1))
            return opposite;
    }
    return Factory()->GetActorByOwnerAndPosition(opponents, 0);
}

Ref<ActorController> ActorController::GetRandomFromList(const Actors& actors)
{
    return actors[RandomUtility::RandRange_Deterministic(0, actors.Count())];
}

int ActorController::AngleDir(Vec3 source, Vec3 target, Vec3 forward, Vec3 up)
{
    // Both overloads take nothing but Vec3, so the compiler will not notice swapped arguments:
    // this one starts with two points, the other with two directions.
    return AngleDir(forward, engine::Normalized(target - source), up);
}

int ActorController::AngleDir(Vec3 forward, Vec3 direction, Vec3 up)
{
    // With forward (0, 0, 1), direction (1, 0, 0) and up (0, 1, 0), the cross product is (0, 1, 0)
    // and the dot product 1, which means right. A target straight ahead or behind gives 0 and also
    // counts as right.
    return glm::dot(glm::cross(forward, direction), up) < 0 ? LeftSide : RightSide;
}

Ref<SceneObject> ActorController::GetClosestTarget(
    const List<Ref<SceneObject>>& objects, const Ref<SceneObject>& source)
{
    Ref<SceneObject> closest;
    for (const Ref<SceneObject>& object : objects) {
        // Null entries are skipped and the earlier object wins a tie. The source is read as soon
        // as two objects are compared, so it must not be null.
        if (object && (!closest || GroundDistance(object, source) < GroundDistance(closest, source)))
            closest = object;
    }
    return closest;
}

float ActorController::GetDistToTargets(const List<Ref<SceneObject>>& objects, const Ref<SceneObject>& source)
{
    const Ref<SceneObject> closest = source ? GetClosestTarget(objects, source) : nullptr;
    // Zero also stands for having nothing to measure, so it does not prove that a target is close.
    return closest ? GroundDistance(closest, source) : 0;
}

bool ActorController::InAbilityRange(
    const List<Ref<SceneObject>>& objects, const Ref<SceneObject>& source, const Ref<AbilityController>& ability)
{
    return source && ability && GetDistToTargets(objects, source) < ability->MinUseDistance + MOVEMENT_BUFFER;
}

void ActorController::Target(bool active)
{
    // The event goes out only when the flag really changes, so targeting an actor twice posts it
    // once.
    if (std::exchange(_targeted, active) != active)
        PostEvent(ActorEvents::TARGETED);
}
