#pragma once

#include "base/describe.h"
#include "engine/scene/curve.h"
#include "engine/scene/scene_object.h"

/// What a track's instance turns towards.
enum class FXTransformTarget { NONE, CAMERAFACING, TARGET };
DESCRIBE_ENUM(FXTransformTarget, NONE, CAMERAFACING, TARGET);

/// Where a track's instance hangs, and how it moves there. The curves run from 0 to 1 over the effect's length.
class FXTransformInfo : public base::Object {
public:
    static void Describe(base::Type<FXTransformInfo>& type);

    FXTransformInfo() = default;
    /// Takes only what `SetInfo` does.
    FXTransformInfo(const FXTransformInfo& source);
    FXTransformInfo& operator=(const FXTransformInfo&) = delete;

    /// Copies the pose, its locks and the parent, but not the spin, the aim or the world coordinates.
    void SetInfo(const FXTransformInfo& source);

    /// In the parent's space.
    Vec3 position;
    Vec3 position_offset;
    /// How far a camera-facing instance is pulled towards the camera.
    float camerafacing_offset = 0;
    engine::Curve position_multiplier = engine::Curve::Constant(1);
    bool use_position_multiplier = false;
    Vec3 rotation;
    Vec3 scale{1};

    /// Keep that coordinate as it was first placed.
    bool lockXPosition = false;
    bool lockYPosition = false;
    bool lockZPosition = false;
    /// Take that coordinate of `position` as the world's.
    bool worldXPosition = false;
    bool worldYPosition = false;
    bool worldZPosition = false;
    /// Do not follow the parent about that axis.
    bool lockXRotation = false;
    bool lockYRotation = false;
    bool lockZRotation = false;

    /// The instance's own spin, in degrees a second.
    Vec3 local_rotation_velocity;
    engine::Curve local_rotation_multiplier = engine::Curve::Constant(1);
    /// The orbit of `rotation_offset`, in degrees a second.
    Vec3 rotation_velocity;
    engine::Curve rotation_velocity_multiplier = engine::Curve::Constant(1);
    Vec3 rotation_offset;
    engine::Curve rotation_offset_multiplier = engine::Curve::Constant(1);
    bool useRotationVelocity = false;
    /// `rotation` is not combined with the parent's.
    bool isWorld = false;

    /// A bone's name, "Object_Root" for the target itself, or "Arena_" and the name of a locator.
    std::string attachmentBone;

    Ref<SceneObject> parentObject;
    FXTransformTarget targetEnum = FXTransformTarget::NONE;
    Ref<SceneObject> targetTransform;
    /// Stretches the particles to reach `targetTransform`.
    bool autoScale = false;
    float scaleOffset = 0;
    float timeLength = -1;
};
