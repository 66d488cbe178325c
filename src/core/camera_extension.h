#pragma once

#include "engine/render/camera.h"

#include <cmath>

namespace QEL::Stavik::CameraExtension {

/// In degrees, like the camera's own, vertical one.
inline float HorizontalFieldOfView(const Ref<engine::Camera>& camera)
{
    const float halfHeight = std::tan(camera->FieldOfView * base::DegreesToRadians / 2);
    return 2 * std::atan(halfHeight * camera->Aspect()) * base::RadiansToDegrees;
}

}  // namespace QEL::Stavik::CameraExtension
