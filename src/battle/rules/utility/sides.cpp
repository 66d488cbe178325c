/*
 * Tells the two sides of a battle apart and finds their places on the stage, their order and their
 * dead. An owner that is not the player is treated as the opponent wherever a side is derived from
 * an id. What depends on the running battle comes from BattleManager, and gives a zero or empty
 * result when there is none.
 */
#include "battle/rules/utility/sides.h"

#include "app/modes/game_mode_manager.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/flow/battle_manager.h"

namespace GameplayUtility {

using namespace GameplayCommon;

namespace {

constexpr char FriendlyLocator[] = "friendly";
constexpr char EnemyLocator[] = "enemy";

/// The lead stands in the middle, and the two sides face each other, so their companions are mirrored.
int PlaceInOrder(const ActorController& actor, bool leftToRight)
{
    // True when the companion at index 1 comes first. From left to right the player's side is
    // ordered 1, 0, 2 by index and the opponent's 2, 0, 1; from right to left the two swap.
    const bool firstCompanionLeads = (actor.OwnerID == Owners::Player) == leftToRight;
    switch (actor.PositionIndex) {
    case 0:
        return 1;
    case 1:
        return firstCompanionLeads ? 0 : 2;
    case 2:
        return firstCompanionLeads ? 2 : 0;
    default:
        // An index outside 0 to 2 sorts ahead of everyone else.
        return -1;
    }
}

}  // namespace

bool IsBattleMode()
{
    const auto modes = GameModeManager::Instance();
    return modes && modes->CurrentModeType == GameModeManager::GameModeType::BattleMode;
}

int BattleTurnCount()
{
    const auto battle = BattleManager::Instance();
    return battle ? battle->TurnCount : 0;
}

std::string GetInverseOwner(std::string_view ownerID)
{
    return ownerID == Owners::Player ? Owners::Opponent : Owners::Player;
}

SuperCamCommon::PlayerTypes OwnerToSuperCamPlayerType(std::string_view ownerID)
{
    return ownerID == Owners::Player ? SuperCamCommon::PlayerTypes::PLAYER : SuperCamCommon::PlayerTypes::OPPONENT;
}

std::string GetLocatorIDForOwner(std::string_view ownerID)
{
    return ownerID == Owners::Player ? FriendlyLocator : EnemyLocator;
}

std::string GetLocatorIDForTarget(std::string_view ownerID, FactionTypes faction)
{
    // The factions that cover both sides resolve to the owner's own locator.
    switch (faction) {
    case FactionTypes::FRIENDLY:
    case FactionTypes::FRIENDLY_DEAD:
    case FactionTypes::ALL:
    case FactionTypes::ALL_DEAD:
        return GetLocatorIDForOwner(ownerID);
    case FactionTypes::ENEMY:
    case FactionTypes::ENEMY_DEAD:
        return GetLocatorIDForOwner(GetInverseOwner(ownerID));
    }
    return EnemyLocator;
}

Ref<SceneObject> GetLocator(const std::string& locatorID, const Ref<SceneObject>& container)
{
    const auto battle = BattleManager::Instance();
    return battle ? battle->GetLocator(locatorID, container) : nullptr;
}

List<Ref<ActorController>> ReorderTargets(List<Ref<ActorController>> targets, TargetOrder order)
{
    // Any other order leaves the list as it came. The sort reads every actor, so the list must not
    // hold empty entries for these two orders.
    if (order == TargetOrder::LEFT_TO_RIGHT || order == TargetOrder::RIGHT_TO_LEFT)
        targets.SortBy(
            [order](const auto& actor) { return PlaceInOrder(*actor, order == TargetOrder::LEFT_TO_RIGHT); });
    return targets;
}

List<Ref<ActorController>> GetReviveableActors(std::string_view ownerID)
{
    const auto battle = BattleManager::Instance();
    if (!battle || !battle->Factory())
        return {};
    // The dead may be in the pool or among the inactive actors, so both lists are searched.
    auto actors = battle->Factory()->ActorPool();
    actors.AddRange(battle->Factory()->Inactive());
    return actors.FindAll([&](const Ref<ActorController>& actor) {
        if (!actor || !actor->Dead() || actor->OwnerID != ownerID)
            return false;
        // The player's dead count whatever their wave index, while the opponent's must match the
        // current wave.
        return actor->OwnerID != Owners::Opponent || actor->WaveIndex == battle->CurrentWaveIndex;
    });
}

bool CanRevive(std::string_view ownerID)
{
    return !GetReviveableActors(ownerID).IsEmpty();
}

List<Ref<SceneObject>> ActorListToSceneObjectList(const List<Ref<ActorController>>& actors)
{
    List<Ref<SceneObject>> objects;
    for (const auto& actor : actors) {
        // Missing actors are left out, so the result can be shorter than the input and its indices
        // need not match.
        if (actor)
            objects.Add(actor->Object());
    }
    return objects;
}

}  // namespace GameplayUtility
