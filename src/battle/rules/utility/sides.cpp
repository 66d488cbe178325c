#include "battle/rules/utility/sides.h"

#include "base/not_built.h"

namespace GameplayUtility {

auto GetInverseOwner(std::string_view ownerID) -> std::string
{
    NOT_BUILT();
    return {};
}

auto OwnerToSuperCamPlayerType(std::string_view ownerID) -> SuperCamCommon::PlayerTypes
{
    NOT_BUILT();
    return {};
}

auto GetLocatorIDForOwner(std::string_view ownerID) -> std::string
{
    NOT_BUILT();
    return {};
}

auto GetLocatorIDForTarget(std::string_view ownerID, GameplayCommon::FactionTypes faction) -> std::string
{
    NOT_BUILT();
    return {};
}

auto GetLocator(const std::string& locatorID, const Ref<SceneObject>& container) -> Ref<SceneObject>
{
    NOT_BUILT();
    return {};
}

auto ReorderTargets(List<Ref<ActorController>> targets, GameplayCommon::TargetOrder order) -> List<Ref<ActorController>>
{
    NOT_BUILT();
    return {};
}

auto GetReviveableActors(std::string_view ownerID) -> List<Ref<ActorController>>
{
    NOT_BUILT();
    return {};
}

auto CanRevive(std::string_view ownerID) -> bool
{
    NOT_BUILT();
    return {};
}

auto ActorListToSceneObjectList(const List<Ref<ActorController>>& actors) -> List<Ref<SceneObject>>
{
    NOT_BUILT();
    return {};
}

}  // namespace GameplayUtility
