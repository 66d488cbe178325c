/*
 * Decides what a track's instance hangs on and where it sits. `SetupAsset` resolves the parent and
 * hands the placement to an `FXTransform`, which follows from then on, while
 * `UpdateFromTransformInfo` makes the instance a child and writes the chosen values once. Both
 * store the parent in `transformInfo`, and both treat a bone with the arena mark as a locator of
 * the scene, not as part of the root. For a move with `Setup::fromMenu` set, the first hit takes
 * part in that choice.
 */
#include "app/setup.h"
#include "base/text.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/utility/sides.h"
#include "core/utils.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "fx/core/fx.h"
#include "fx/core/fx_globals.h"
#include "fx/core/fx_particle_transform.h"
#include "fx/core/fx_track.h"
#include "fx/core/move.h"
#include "fx/tracks/fx_particle_track.h"
#include "fx/tracks/visibility/fx_auto_visibility_tracker.h"

namespace {

constexpr std::string_view ArenaMark = "Arena_";

bool IsArenaBone(std::string_view bone)
{
    return base::Contains(bone, ArenaMark);
}

// "Arena_enemy_1" names the locator "enemy_1".
std::string LocatorOf(std::string_view bone)
{
    return base::Replace(bone, ArenaMark, "");
}

/// The first hit of a move that plays in the game proper; empty for any other effect.
Ptr<FXHitData> FirstHitOf(const Ref<FXBase>& effect)
{
    const Ref<Move> move = effect.As<Move>();
    return Setup::fromMenu && move && !move->targetList.IsEmpty() ? move->targetList.front() : nullptr;
}

}  // namespace

void FXTrack::SetupAsset(const Ref<SceneObject>& root, bool /*ignoreTransformComponent*/)
{
    // The parent is resolved even for a track without an instance, so `transformInfo` is up to
    // date either way.
    transformInfo->parentObject = IsArenaBone(transformInfo->attachmentBone) ? FindArenaParent() : FindBone(root);
    if (!prefabInstance)
        return;

    // A canvas only draws what lies below it.
    const Ref<SceneObject> parent = transformInfo->parentObject;
    if (parent && parent->GetComponentInParent<engine::Canvas>())
        prefabInstance->SetParent(parent, KeepPose::Local);

    const Ref<FXTransform> transform = AddTransform();
    // A plain `FX` gets the tracker by itself, but other kinds of effect, such as `FXProjectile`,
    // must ask for it with the flag.
    if (parentContainer->requiredAutoVisiblity || parentContainer->IsExactly<FX>())
        prefabInstance->GetOrAddComponent<FXAutoVisibilityTracker>()->SetupRenderer(parent);
    // The track may return a different object here, so the length is set afterwards, and the
    // transform is initialized last, with the final values.
    transformInfo = FinalizeTransformInfo(transformInfo);
    transformInfo->timeLength = parentContainer->fxLength;
    transform->Initialize(*transformInfo);
}

void FXTrack::UpdateFromTransformInfo(
    const Ref<SceneObject>& root, bool position, bool rotation, bool scale, bool posOffset)
{
    FXTransformInfo& info = *transformInfo;
    // Here an arena bone with a hit leads to the target itself, whereas `FindArenaParent` looks
    // for a locator on the target's side.
    if (!IsArenaBone(info.attachmentBone))
        info.parentObject = FindBone(root);
    else if (const Ptr<FXHitData> hit = FirstHitOf(parentContainer))
        info.parentObject = hit->target;
    else
        info.parentObject = FXGlobals::FindLocator(LocatorOf(info.attachmentBone));

    if (!prefabInstance)
        return;
    // The parent has to change first, because the local values below are relative to it. Keeping
    // the world pose means that the parts not chosen stay as they look now.
    if (info.parentObject)
        prefabInstance->SetParent(info.parentObject, KeepPose::World);
    if (position)
        prefabInstance->SetLocalPosition(posOffset ? info.position + info.position_offset : info.position);
    // `isWorld` affects the rotation alone; position and scale remain local.
    if (rotation && info.isWorld)
        prefabInstance->SetEulerAngles(info.rotation);
    else if (rotation)
        prefabInstance->SetLocalEulerAngles(info.rotation);
    if (scale)
        prefabInstance->SetLocalScale(info.scale);
}

void FXTrack::RefreshTransform(const Ref<SceneObject>& root, bool position, bool rotation, bool scale, bool posOffset)
{
    UpdateFromTransformInfo(root, position, rotation, scale, posOffset);
}

void FXTrack::RefreshBoneId(const Ref<SceneObject>& root, std::string bone)
{
    transformInfo->attachmentBone = std::move(bone);
    UpdateFromTransformInfo(root, true, true, true, true);
}

void FXTrack::AddAndEdit(const Ref<SceneObject>& root)
{
    // Clearing between stop and play removes the particles still in the air, so the effect
    // restarts from nothing. An instance without particles on its root is only placed.
    if (const Ref<ParticleSystem> particles = InstanceComponent<ParticleSystem>()) {
        particles->EmissionEnabled = true;
        particles->Stop();
        particles->Clear();
        particles->Play();
    }
    UpdateFromTransformInfo(root, true, true, true, true);
}

Ref<SceneObject> FXTrack::FindBone(const Ref<SceneObject>& root) const
{
    const std::string& bone = transformInfo->attachmentBone;
    // These names stand for the root itself and are not searched for. An empty name gives no
    // parent.
    if (bone == "Object_Root" || bone == "FX_Root" || bone == "Object_Center")
        return root;
    return bone.empty() ? nullptr : Utils::FindSceneObject(bone, root);
}

/// A move's locator changes sides with its first target, so that one template serves both teams.
Ref<SceneObject> FXTrack::FindArenaParent() const
{
    const std::string locator = LocatorOf(transformInfo->attachmentBone);
    const Ptr<FXHitData> hit = FirstHitOf(parentContainer);
    if (!hit)
        return FXGlobals::FindLocator(locator);
    // Without a target there is no side to choose, so the parent found earlier stays.
    if (!hit->target)
        return transformInfo->parentObject;

    const Ref<ActorController> actor = hit->target->GetComponent<ActorController>();
    if (!actor)
        return hit->target;
    // For "enemy_1" and an owner whose locator id is "friendly", the result is "friendly_1". A
    // name with neither word stays as it is.
    const std::string_view side = base::Contains(locator, "enemy") ? "enemy" : "friendly";
    return FXGlobals::FindLocator(base::Replace(locator, side, GameplayUtility::GetLocatorIDForOwner(actor->OwnerID)));
}

Ref<FXTransform> FXTrack::AddTransform()
{
    // A transform from the template or an earlier setup is reused, so repeated setups do not pile
    // up components.
    if (const Ref<FXTransform> transform = InstanceComponent<FXTransform>())
        return transform;
    if (IsExactly<FXParticleTrack>())
        return prefabInstance->AddComponent<FXParticleTransform>();
    return prefabInstance->AddComponent<FXTransform>();
}
