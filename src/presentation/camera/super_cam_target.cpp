/*
 * Finds the object by which an actor is framed and keeps it: Init searches at once, and TargetBone
 * searches again while none is kept.
 */
#include "presentation/camera/super_cam_target.h"

#include "base/log.h"
#include "base/type.h"
#include "core/utils.h"

void SuperCamTarget::Describe(base::Type<SuperCamTarget>& type)
{
    type.Base<Component>().Field("TargetType", &SuperCamTarget::TargetType);
}

void SuperCamTarget::Init(SuperCamCommon::PlayerTypes targetType)
{
    TargetType = targetType;
    _targetBone = FindTargetBone();
}

Ref<SceneObject> SuperCamTarget::FindTargetBone() const
{
    return Utils::FindSceneObject("target", Object());
}

Ref<SceneObject> SuperCamTarget::TargetBone()
{
    if (!_targetBone)
        _targetBone = FindTargetBone();
    if (!_targetBone) {
        // The fallback is kept too, so later calls neither search nor log again until Init.
        _targetBone = Object();
        base::LogError("Could not find target bone reference for: {}. Using default gameObject!", Object()->Name());
    }
    return _targetBone;
}
