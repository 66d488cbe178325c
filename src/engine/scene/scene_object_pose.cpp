/*
 * Keeps each object's pose relative to its parent and works out the world pose on demand. Setters
 * change the local values and mark the cached world matrices stale, here and below; getters
 * rebuild them through the chain of parents. The two directions, local to world and world to
 * local, are cached and rebuilt separately. Setters that take world values first convert them into
 * the parent's space.
 */
#include "engine/scene/placement.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Vec3 Reciprocal(Vec3 scale)
{
    // A factor near zero gives 0 instead of infinity, so a scale of (2, 0, 1) becomes (0.5, 0, 1)
    // and a flattened axis cannot spoil the matrix with infinities.
    const auto invert = [](float factor) { return std::abs(factor) > 1e-12f ? 1 / factor : 0; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

/// How far the matrix stretches each axis of the rotation.
Vec3 ScaleAlong(Quat rotation, const Mat4& matrix)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // A matrix column is where a unit axis ends up; its dot product with the turned axis is the
    // stretch along it. The sign survives, so a mirrored axis gives a negative scale, while any
    // shear is dropped.
    return {glm::dot(axes[0], Vec3{matrix[0]}), glm::dot(axes[1], Vec3{matrix[1]}), glm::dot(axes[2], Vec3{matrix[2]})};
}

}  // namespace

Vec3 SceneObject::LocalEulerAngles() const
{
    return engine::EulerAngles(_localRotation);
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    _localPosition = position;
    InvalidateWorldPose();
    if (_placement)
        _placement->OnMoved();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    // `Rotate` multiplies onto the stored value again and again; normalising each time keeps
    // rounding errors from building up.
    _localRotation = glm::normalize(rotation);
    InvalidateWorldPose();
}

void SceneObject::SetLocalEulerAngles(Vec3 degrees)
{
    SetLocalRotation(Euler(degrees));
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    _localScale = scale;
    InvalidateWorldPose();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale)
{
    _localRotation = rotation;
    _localScale = scale;
    // Comes last, so that the one invalidation and the one call to the placement happen when
    // rotation and scale are already in.
    SetLocalPosition(position);
}

void SceneObject::ResetLocalPose()
{
    SetLocalPose({}, {}, Vec3{1});
}

Vec3 SceneObject::Position() const
{
    return LocalToWorld()[3];
}

Quat SceneObject::Rotation() const
{
    UpdateWorldPose();
    return _worldRotation;
}

Vec3 SceneObject::EulerAngles() const
{
    return engine::EulerAngles(Rotation());
}

Vec3 SceneObject::WorldScale() const
{
    return ScaleAlong(Rotation(), LocalToWorld());
}

void SceneObject::SetPosition(Vec3 position)
{
    // `Parent()` is empty for a root although `_parent` then points to the hidden holder, so a
    // root's world position is stored as it is.
    SetLocalPosition(Parent() ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    SetLocalRotation(Parent() ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetEulerAngles(Vec3 degrees)
{
    SetRotation(Euler(degrees));
}

Vec3 SceneObject::Right() const
{
    return TransformDirection(Axis::Right);
}

Vec3 SceneObject::Up() const
{
    return TransformDirection(Axis::Up);
}

Vec3 SceneObject::Forward() const
{
    return TransformDirection(Axis::Forward);
}

void SceneObject::Translate(Vec3 offset)
{
    // The offset is turned but not scaled, so it counts in world units: with no rotations, (1, 0,
    // 0) below a parent of scale 2 adds 0.5 to the local x.
    SetPosition(Position() + TransformDirection(offset));
}

void SceneObject::Rotate(Vec3 degrees)
{
    SetLocalRotation(_localRotation * Euler(degrees));
}

void SceneObject::LookAt(Vec3 target, Vec3 up)
{
    if (!Approximately(target, Position()))
        SetRotation(LookRotation(target - Position(), up));
}

const Mat4& SceneObject::LocalToWorld() const
{
    UpdateWorldPose();
    return _localToWorld;
}

const Mat4& SceneObject::WorldToLocal() const
{
    if (!std::exchange(_worldToLocalStale, false))
        return _worldToLocal;
    // Undoes the pose in reverse: first the position and rotation, then the scale. With position
    // (3, 0, 0), no rotation and scale 2, the parent's point (5, 0, 0) becomes (2, 0, 0) and then
    // (1, 0, 0).
    const Mat4 unturn = PoseMatrix(Inverse(_localRotation) * -_localPosition, Inverse(_localRotation), Vec3{1});
    const Mat4 parentToLocal = PoseMatrix({}, {}, Reciprocal(_localScale)) * unturn;
    _worldToLocal = Parent() ? parentToLocal * _parent->WorldToLocal() : parentToLocal;
    return _worldToLocal;
}

Vec3 SceneObject::TransformPoint(Vec3 local) const
{
    return MultiplyPoint(LocalToWorld(), local);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const
{
    return MultiplyPoint(WorldToLocal(), world);
}

Vec3 SceneObject::TransformDirection(Vec3 local) const
{
    return Rotation() * local;
}

Vec3 SceneObject::InverseTransformDirection(Vec3 world) const
{
    return Inverse(Rotation()) * world;
}

void SceneObject::ExpressPoseIn(const SceneObject& parent)
{
    const Mat4 relative = parent.WorldToLocal() * LocalToWorld();
    _localPosition = relative[3];
    // `LocalToWorld()` has just filled the cache, so `Rotation()` still gives the old world
    // rotation although `_localPosition` is already overwritten.
    _localRotation = glm::normalize(Inverse(parent.Rotation()) * Rotation());
    _localScale = ScaleAlong(_localRotation, relative);
}

/// Everything below a stale object is stale too, so the walk can end at the first one.
void SceneObject::InvalidateWorldPose()
{
    // What an object has worked out of its pose, its parent has too; so below an object that has neither, no object
    // has either.
    const bool wasStale = _worldPoseStale && _worldToLocalStale;
    // Both flags must have been set to skip the walk: if only one matrix was in use here, objects
    // below may hold the same kind.
    _worldPoseStale = _worldToLocalStale = true;
    if (wasStale)
        return;
    for (const Ptr<SceneObject>& child : _children)
        child->InvalidateWorldPose();
}

void SceneObject::UpdateWorldPose() const
{
    if (!_worldPoseStale)
        return;
    _worldPoseStale = false;
    _localToWorld = PoseMatrix(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent && !_parent->_isHolder) {
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        // Reading the parent's field directly is right only after the `LocalToWorld()` call above,
        // which brings it up to date.
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
}

}  // namespace engine
