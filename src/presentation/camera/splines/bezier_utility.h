#pragma once

#include "base/list.h"
#include "engine/scene/math.h"

class BezierSpline;

/// The arithmetic of cubic Bezier segments whose x is time and whose y is a value.
namespace BezierUtility {

inline constexpr int TARGET_FRAME_RATE = 30;
/// Samples for each segment in an arc-time map.
inline constexpr int APPROXIMATION_INTERVALS = 25;

/// How much time a spline has covered at a Bezier parameter.
struct ArcTimeLength {
    /// From 0 to 1 over the whole spline.
    float ArcTime = 0;
    float ArcLength = 0;
};

/// These two hold t to 0..1.
Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

List<ArcTimeLength> GetArcTimeLengthMap(const BezierSpline& spline);
/// The Bezier parameter at which the fraction `u` of the spline's time has passed.
float GetConstantTime(float u, const List<ArcTimeLength>& arcTimeLengthMap);

/// Moves the point's time to the nearest frame.
Vec3 SnapToFrame(Vec3 point);

/// Every third point of a spline is a key; those between are tangents.
constexpr bool IsKey(int index)
{
    return index % 3 == 0;
}

}  // namespace BezierUtility
