/*
 * Keeps, for each of the two sides, a list of targets and a list of their bones that run in step:
 * the bone at index i belongs to the target at index i. Callers pass an object or a target,
 * FindSide picks the side, and each add or remove touches both lists. Without a manager instance
 * nothing is stored and the getters return empty lists.
 */
#include "presentation/camera/super_cam_manager.h"

#include "base/log.h"

// Null when there is no manager or the type is neither side; the callers here take that as nothing
// to do.
SuperCamManager::Side* SuperCamManager::FindSide(PlayerTypes type)
{
    if (!Instance())
        return nullptr;
    if (type == PlayerTypes::PLAYER)
        return &Instance()->_playerTargets;
    return type == PlayerTypes::OPPONENT ? &Instance()->_opponentTargets : nullptr;
}

void SuperCamManager::AddTarget(const Ref<SceneObject>& object)
{
    if (const Ref<SuperCamTarget> target = object ? object->GetComponent<SuperCamTarget>() : nullptr)
        AddTarget(target, target->TargetType);
}

void SuperCamManager::AddTarget(const Ref<SuperCamTarget>& target, PlayerTypes targetType)
{
    Side* side = FindSide(targetType);
    // AddUnique has to come first: a target already listed adds no second bone, which would put
    // the later bones out of step.
    if (side && target && side->Targets.AddUnique(target))
        side->Bones.Add(target->TargetBone());
}

void SuperCamManager::RemoveTarget(const Ref<SceneObject>& object)
{
    if (const Ref<SuperCamTarget> target = object ? object->GetComponent<SuperCamTarget>() : nullptr)
        RemoveTarget(target, target->TargetType);
}

void SuperCamManager::RemoveTarget(const Ref<SuperCamTarget>& target, PlayerTypes playerType)
{
    Side* side = FindSide(playerType);
    const int index = side ? side->Targets.IndexOf(target) : -1;
    if (index < 0)
        return;
    side->Targets.RemoveAt(index);
    side->Bones.RemoveAt(index);
}

void SuperCamManager::SetTargets(const Objects& targets, PlayerTypes playerType, bool clear)
{
    Side* side = FindSide(playerType);
    if (!side)
        return;
    if (clear)
        *side = {};

    for (const Ref<SceneObject>& actor : targets) {
        if (!actor)
            continue;
        if (const Ref<SuperCamTarget> target = actor->GetComponentInChildren<SuperCamTarget>()) {
            // Init comes before AddTarget, which stores the target's bone at once, and it sets the
            // TargetType by which RemoveTarget later finds the side.
            target->Init(playerType);
            AddTarget(target, playerType);
        } else {
            base::LogError("Actor is missing camera target component! {}", actor->Name());
        }
    }
}

void SuperCamManager::InitTargets(const Objects& playerTargets, const Objects& opponentTargets)
{
    SetTargets(playerTargets, PlayerTypes::PLAYER, true);
    SetTargets(opponentTargets, PlayerTypes::OPPONENT, true);
}

void SuperCamManager::ClearTargets()
{
    if (Instance())
        Instance()->InternalClearTargetsForBothSides();
}

void SuperCamManager::InternalClearTargetsForBothSides()
{
    _playerTargets = {};
    _opponentTargets = {};
}

List<Ref<SuperCamTarget>> SuperCamManager::PlayerTargets()
{
    return Instance() ? Instance()->_playerTargets.Targets : List<Ref<SuperCamTarget>>();
}

List<Ref<SuperCamTarget>> SuperCamManager::OpponentTargets()
{
    return Instance() ? Instance()->_opponentTargets.Targets : List<Ref<SuperCamTarget>>();
}
