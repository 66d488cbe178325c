#pragma once

#include "base/numbers.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#ifndef GLM_FORCE_CTOR_INIT
#error "Build with GLM_FORCE_CTOR_INIT: a vector must start as zero and a rotation as the identity."
#endif

/// Space is left-handed: x right, y up, z forward. Every angle is in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// The forms for plain numbers, so that one name serves for numbers and vectors alike.
using base::Approximately;
using base::Clamp01;
using base::DegreesToRadians;
using base::Lerp;
using base::LerpUnclamped;
using base::MoveTowards;
using base::Pi;
using base::RadiansToDegrees;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// Equal but for rounding error.
bool Approximately(Vec3 a, Vec3 b);

/// `Lerp` holds t to 0..1; `LerpUnclamped` runs on past both ends.
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Vec4 Lerp(Vec4 from, Vec4 to, float t);
Quat Lerp(Quat from, Quat to, float t);
Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t);
Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t);

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// One step of a critically damped spring that arrives in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

float Length(Vec2 vector);
float Length(Vec3 vector);
float SquaredLength(Vec2 vector);
float SquaredLength(Vec3 vector);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
/// The unit vector, or zero for a vector too short to have a direction (where glm gives NaN).
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 Project(Vec3 vector, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
float Angle(Vec3 from, Vec3 to);
/// Positive when the turn is clockwise, seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose z axis is `forward`; the identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

/// The matrix that scales, then turns, then moves.
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);
Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point);
Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector);

}  // namespace engine

using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
