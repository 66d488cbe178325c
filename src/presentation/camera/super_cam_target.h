#pragma once

#include "engine/scene/component.h"
#include "presentation/camera/super_cam_common.h"

/// Marks an actor that the camera may frame.
class SuperCamTarget : public Component {
public:
    static void Describe(base::Type<SuperCamTarget>& type);

    void Init(SuperCamCommon::PlayerTypes targetType);
    /// The active object named "target" on or below the actor, or none.
    Ref<SceneObject> FindTargetBone() const;
    /// The point to frame. Without a bone it is the actor itself, and an error is logged.
    Ref<SceneObject> TargetBone();

    SuperCamCommon::PlayerTypes TargetType = SuperCamCommon::PlayerTypes::OPPONENT;

private:
    Ref<SceneObject> _targetBone;
};
