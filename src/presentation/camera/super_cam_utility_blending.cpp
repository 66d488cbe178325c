/*
 * Supplies the values and targets a sequence blends with, from the running manager when it has
 * them and from the sequence, the scene or a template otherwise. The four start getters share
 * StartValue, each handing it a curve group and the manager's getter for the same quantity, so
 * they all choose their source alike. The idle sequence and the target lists have fallbacks of
 * their own.
 */
#include "presentation/camera/super_cam_utility.h"

#include "presentation/camera/super_cam_manager.h"

namespace SuperCamUtility {
namespace {

using SuperCamCommon::PlayerTypes;

// T lets the remembered value be a single number or a vector; both become a Vec3, and the callers
// for roll and field of view read x back.
template<class T>
Vec3 StartValue(const Ref<SuperCamSequence>& sequence, float normal, CurveGroup& (SuperCamSequence::*group)(),
    T (SuperCamManager::*remembered)() const)
{
    const Ref<SuperCamManager> manager = SuperCamManager::Instance();
    // A manager with no previous sequence skips to the last line: at 0.25 the result is the
    // sequence's own value at 0.25, even if PrevSequence is set.
    if (manager && manager->HasPreviousSequence())
        return Vec3((*manager.*remembered)());

    // Only a preview runs without a manager.
    if (!manager && sequence->PrevSequence)
        return (*sequence->PrevSequence.*group)().EvaluateToVector3(1, sequence->Duration());
    return (*sequence.*group)().EvaluateToVector3(normal, sequence->Duration());
}

}  // namespace

Vec3 GetLastCameraStartPosition(const Ref<SuperCamSequence>& sequence, float normal)
{
    return sequence ? StartValue(sequence, normal, &SuperCamSequence::MoveGroup, &SuperCamManager::MoveStart) : Vec3();
}

Vec3 GetLastCameraStartLook(const Ref<SuperCamSequence>& sequence, float normal)
{
    return sequence ? StartValue(sequence, normal, &SuperCamSequence::LookGroup, &SuperCamManager::LookStart) : Vec3();
}

float GetLastCameraStartFOV(const Ref<SuperCamSequence>& sequence, float normal)
{
    if (!sequence)
        return SuperCamController::DEFAULT_FOV;
    return StartValue(sequence, normal, &SuperCamSequence::FOVGroup, &SuperCamManager::FOVStart).x;
}

float GetLastCameraStartRoll(const Ref<SuperCamSequence>& sequence, float normal)
{
    return sequence ? StartValue(sequence, normal, &SuperCamSequence::RollGroup, &SuperCamManager::RollStart).x : 0;
}

Ref<SuperCamSequence> GetIdleSequence(const Ref<SuperCamSequence>& sequence)
{
    if (const Ref<SuperCamSequence> idle = SuperCamManager::IdleSequence())
        return idle;
    if (sequence && sequence->BlendSequence)
        return sequence->BlendSequence;
    // This can still be null when the template is not found.
    return LoadSequence(SuperCamManager::DEFAULT_IDLE_SEQUENCE);
}

Ptr<SuperCamGlobalSettings::CamSettings> GetCurrentGlobalSettings()
{
    const Ref<SuperCamController> rig = FindCamera();
    const Ref<SuperCamGlobalSettings> settings = rig ? rig->GetComponent<SuperCamGlobalSettings>() : nullptr;
    return settings ? settings->GetActiveSettings() : nullptr;
}

Vec3 GetContainerLocal(const Ref<SceneObject>& parent, Vec3 world)
{
    return parent ? parent->InverseTransformPoint(world) : world;
}

Vec3 GetContainerWorld(const Ref<SceneObject>& parent, Vec3 local)
{
    return parent ? parent->TransformPoint(local) : local;
}

List<Ref<SuperCamTarget>> GetCameraTargets(PlayerTypes playerType)
{
    // Without a manager there are no lists, so the side is read from each target's TargetType.
    if (!SuperCamManager::Instance()) {
        return engine::FindComponents<SuperCamTarget>().FindAll(
            [playerType](const Ref<SuperCamTarget>& target) { return target->TargetType == playerType; });
    }
    if (playerType == PlayerTypes::PLAYER)
        return SuperCamManager::PlayerTargets();
    return playerType == PlayerTypes::OPPONENT ? SuperCamManager::OpponentTargets() : List<Ref<SuperCamTarget>>();
}

List<Ref<SceneObject>> GetCameraTargetsGameObjects(PlayerTypes playerType)
{
    List<Ref<SceneObject>> bones;
    for (const Ref<SuperCamTarget>& target : GetCameraTargets(playerType)) {
        // Null entries are skipped, so an index here need not match the index in GetCameraTargets.
        if (target)
            bones.Add(target->TargetBone());
    }
    return bones;
}

PlayerTypes InversePlayerType(PlayerTypes initial)
{
    // Any value other than OPPONENT gives OPPONENT.
    return initial == PlayerTypes::OPPONENT ? PlayerTypes::PLAYER : PlayerTypes::OPPONENT;
}

}  // namespace SuperCamUtility
