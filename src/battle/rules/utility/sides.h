#pragma once

#include <string>

#include "battle/rules/battle_types.h"
#include "engine/scene/scene_object.h"
#include "presentation/camera/super_cam_common.h"

// The two sides of a battle, their actors and their places on the stage.

namespace GameplayUtility {

/// Whether the battle is the current game mode. Hazards only count then.
bool IsBattleMode();
/// The turns that all actors together have started; 0 outside a battle.
int BattleTurnCount();

std::string GetInverseOwner(std::string_view ownerID);
SuperCamCommon::PlayerTypes OwnerToSuperCamPlayerType(std::string_view ownerID);

std::string GetLocatorIDForOwner(std::string_view ownerID);
/// The locator of the side that the faction means, seen from `ownerID`.
std::string GetLocatorIDForTarget(std::string_view ownerID, GameplayCommon::FactionTypes faction);
/// None outside a battle.
Ref<SceneObject> GetLocator(const std::string& locatorID, const Ref<SceneObject>& container);

List<Ref<ActorController>> ReorderTargets(List<Ref<ActorController>> targets, GameplayCommon::TargetOrder order);
/// The side's dead. The opponent's only count in their own wave.
List<Ref<ActorController>> GetReviveableActors(std::string_view ownerID);
bool CanRevive(std::string_view ownerID);
List<Ref<SceneObject>> ActorListToSceneObjectList(const List<Ref<ActorController>>& actors);

}  // namespace GameplayUtility
