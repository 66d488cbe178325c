/*
 * Places an object against its parent from a copied FXTransformInfo. Refresh does nothing until
 * Initialize has run; it then advances the clock and, if there is a parent, TransformUpdate passes
 * the parent's rotation to Place. Place sets the position first, since Aim and Spin read that
 * position and may shift it.
 */
#include "fx/core/fx_transform.h"

#include "base/type.h"
#include "engine/render/camera.h"

REGISTER_TYPE(FXTransform);

using engine::Euler;

namespace {

/// `value`, with the chosen coordinates taken from `other`.
Vec3 Replaced(Vec3 value, Vec3 other, bool x, bool y, bool z)
{
    return {x ? other.x : value.x, y ? other.y : value.y, z ? other.z : value.z};
}

}  // namespace

void FXTransform::Initialize(const FXTransformInfo& info)
{
    Clear();
    // The copy takes just what SetInfo takes, so the spin, the aim and timeLength start at their
    // defaults here.
    transformInfo = New<FXTransformInfo>(info);
    hasInitialized = false;
    isReady = true;
}

void FXTransform::Refresh()
{
    if (!isReady)
        return;
    const float length = transformInfo->timeLength;
    currentTime += engine::Time::Delta();
    // A length of 2 holds the time at 2 and the normalized time at 1. A length of -1 gives -1 / -1
    // = 1, so the curves are read at their end from the first frame.
    currentTime = length < 0 ? length : std::min(currentTime, length);
    normalizedTime = length == 0 ? 1 : base::Clamp01(currentTime / length);
    if (transformInfo->parentObject)
        TransformUpdate();
}

void FXTransform::CheckLock()
{
    lockRotation = transformInfo->parentObject ? transformInfo->parentObject->Rotation() : Quat();
    Refresh();
}

void FXTransform::Clear()
{
    currentTime = 0;
    normalizedTime = 0;
}

void FXTransform::TransformUpdate()
{
    Place(transformInfo->parentObject->Rotation());
}

void FXTransform::Place(Quat parentRotation)
{
    const FXTransformInfo& info = *transformInfo;
    Object()->SetPosition(AnchoredPosition());

    // Locks work on single Euler angles: with the parent at (0, 90, 0), a lock of (0, 30, 0) and
    // lockYRotation, the result is (0, 30, 0).
    const Quat followed = Euler(Replaced(engine::EulerAngles(parentRotation), engine::EulerAngles(lockRotation),
        info.lockXRotation, info.lockYRotation, info.lockZRotation));
    const Quat aim = Aim();
    const Quat own = Spin(Euler(info.rotation));
    const bool ignoresParent = info.isWorld || info.targetEnum == TransformTarget::TARGET;
    Object()->SetRotation(ignoresParent ? aim * own : aim * followed * own);
    Object()->SetLocalScale(info.scale);
}

Vec3 FXTransform::AnchoredPosition()
{
    const FXTransformInfo& info = *transformInfo;
    Vec3 local = info.position;
    if (info.use_position_multiplier)
        local += info.position_offset * info.position_multiplier.Evaluate(normalizedTime);

    const Vec3 world = info.parentObject->TransformPoint(local);
    // The first placement after Initialize is kept, before any lock applies, for the locked
    // coordinates to return to.
    if (!std::exchange(hasInitialized, true))
        initialPosition = world;
    const Vec3 locked = Replaced(world, initialPosition, info.lockXPosition, info.lockYPosition, info.lockZPosition);
    // Applied last, so a world coordinate wins over a lock on the same axis.
    return Replaced(locked, info.position, info.worldXPosition, info.worldYPosition, info.worldZPosition);
}

Quat FXTransform::Aim()
{
    const FXTransformInfo& info = *transformInfo;
    const Ref<SceneObject> object = Object();
    if (info.targetEnum == TransformTarget::TARGET && info.targetTransform)
        return engine::LookRotation(info.targetTransform->Position() - object->Position());

    const Ref<engine::Camera> camera
        = info.targetEnum == TransformTarget::CAMERAFACING ? engine::Camera::Main() : nullptr;
    if (!camera)
        return {};
    const Vec3 toCamera = camera->Object()->Position() - object->Position();
    // Place sets the position anew each time, so this pull does not add up over the frames.
    object->SetLocalPosition(object->LocalPosition() + engine::Normalized(toCamera) * info.camerafacing_offset);
    return engine::LookRotation(toCamera);
}

Quat FXTransform::Spin(Quat local)
{
    const FXTransformInfo& info = *transformInfo;
    if (!info.useRotationVelocity)
        return local;
    const auto turned = [this](Vec3 velocity, const engine::Curve& multiplier) {
        // The angle comes from the whole elapsed time, not from frame steps: 90 degrees a second
        // for 2 seconds at a multiplier of 0.5 gives 90.
        return Euler(velocity * multiplier.Evaluate(normalizedTime) * currentTime);
    };
    const Vec3 arm = info.rotation_offset * info.rotation_offset_multiplier.Evaluate(normalizedTime);
    const Vec3 orbit = turned(info.rotation_velocity, info.rotation_velocity_multiplier) * arm;
    Object()->SetLocalPosition(Object()->LocalPosition() + orbit);
    return local * turned(info.local_rotation_velocity, info.local_rotation_multiplier);
}
