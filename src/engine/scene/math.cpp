/*
 * Supplies the vector, rotation and matrix arithmetic of the scene, with angles in degrees.
 * Overloads for different sizes share templates for unit vectors, steps and springs. Directions
 * too short to measure become zero vectors, and several rotation functions test for that zero to
 * fall back on an identity or another axis.
 */
#include "engine/scene/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float Tiny = 1e-5f;

template<class Vector>
Vector UnitOrZero(Vector vector)
{
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vector{};
}

template<class Value>
Value StepTowards(Value current, Value target, float maxStep)
{
    const float distance = glm::length(target - current);
    // The zero test matters when `maxStep` is negative: it keeps a value at its target from being
    // divided by no distance.
    if (distance <= maxStep || distance == 0)
        return target;
    return current + (target - current) / distance * maxStep;
}

// Solves a critically damped spring in closed form, so splitting the time into more frames barely
// changes the path. With an offset of 1, no velocity, a smooth time of 1 and half a second, the
// stiffness is 2, the drift 1 and the decay 0.368, which leaves an offset of 0.736 and a velocity
// of -0.736.
template<class Value>
Value Spring(Value current, Value target, Value& velocity, float smoothTime, float deltaTime)
{
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Value offset = current - target;
    const Value drift = (velocity + stiffness * offset) * deltaTime;
    const Value remaining = (offset + drift) * decay;
    // A negative product means the value has passed its target: it stops there and gives up its
    // velocity.
    if (glm::dot(offset, remaining) < 0) {
        velocity = Value{};
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + remaining;
}

Vec3 AnyPerpendicular(Vec3 unit)
{
    return Normalized(glm::cross(unit, std::abs(unit.y) < 0.9f ? Axis::Up : Axis::Right));
}

float ToFullCircle(float radians)
{
    const float degrees = radians * RadiansToDegrees;
    // Rounding error just below zero would otherwise read as 360.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

bool Approximately(Vec3 a, Vec3 b)
{
    return Distance(a, b) < Tiny;
}

Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Vec4 Lerp(Vec4 from, Vec4 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Quat Lerp(Quat from, Quat to, float t)
{
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; a negative product flips `to`, so the
    // blend takes the shorter way.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * t;
}

Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t)
{
    return from + (to - from) * t;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep)
{
    return StepTowards(current, target, maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep)
{
    return StepTowards(current, target, maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime)
{
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime)
{
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

float Length(Vec2 vector)
{
    return glm::length(vector);
}

float Length(Vec3 vector)
{
    return glm::length(vector);
}

float SquaredLength(Vec2 vector)
{
    return glm::dot(vector, vector);
}

float SquaredLength(Vec3 vector)
{
    return glm::dot(vector, vector);
}

float Distance(Vec2 a, Vec2 b)
{
    return Length(a - b);
}

float Distance(Vec3 a, Vec3 b)
{
    return Length(a - b);
}

Vec2 Normalized(Vec2 vector)
{
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector)
{
    return UnitOrZero(vector);
}

Vec3 ClampLength(Vec3 vector, float maxLength)
{
    return Length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 Project(Vec3 vector, Vec3 onto)
{
    const Vec3 unit = Normalized(onto);
    return unit * glm::dot(vector, unit);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal)
{
    return vector - Project(vector, normal);
}

float Angle(Vec3 from, Vec3 to)
{
    if (SquaredLength(from) == 0 || SquaredLength(to) == 0)
        return 0;
    // Needs no unit vectors, as both arguments grow with the same lengths, and stays accurate near
    // 0 and 180, where an arc cosine loses digits.
    return std::atan2(Length(glm::cross(from, to)), glm::dot(from, to)) * RadiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(Vec3 degrees)
{
    // The rightmost factor acts first: roll about forward, then pitch about right, then yaw about
    // up. `EulerAngles` takes apart this very order.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Quat Euler(float x, float y, float z)
{
    return Euler(Vec3{x, y, z});
}

Vec3 EulerAngles(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // `level` is the cosine of the pitch and never negative, so pitch reads as 0 to 90 or 270 to
    // 360.
    const float pitch = ToFullCircle(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-4f)
        return {pitch, ToFullCircle(std::atan2(-right.z, right.x)), 0};
    // Both parts of the roll carry the factor `level`, which cancels; that is why the steep case
    // has to leave first.
    return {pitch, ToFullCircle(std::atan2(forward.x, forward.z)), ToFullCircle(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    forward = Normalized(forward);
    if (forward == Vec3{})
        return {};
    const Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3{})
        return FromToRotation(Axis::Forward, forward);
    // The second column is computed anew because `up` is a hint and need not be at right angles to
    // `forward`.
    return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(glm::cross(from, to));
    // Parallel vectors have no cross product. For opposite ones the half turn needs some
    // perpendicular axis; for equal ones the angle is 0 and the axis is of no account.
    return AngleAxis(Angle(from, to), axis == Vec3{} ? AnyPerpendicular(from) : axis);
}

Quat Inverse(Quat rotation)
{
    // The conjugate equals the inverse for unit quaternions only.
    return glm::conjugate(rotation);
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b)
{
    const Quat turn = Inverse(a) * b;
    // The absolute value treats a quaternion and its negative alike, so the angle stays within 0
    // to 180.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * RadiansToDegrees;
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale first, then the rotation, then the position.
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point)
{
    // The fourth component is dropped without a division, so a perspective matrix is not served.
    return matrix * Vec4{point, 1};
}

Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector)
{
    return matrix * Vec4{vector, 0};
}

}  // namespace engine
