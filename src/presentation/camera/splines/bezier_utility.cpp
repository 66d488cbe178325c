/*
 * Does the arithmetic on cubic segments and turns a share of time into a Bezier parameter.
 * GetArcTimeLengthMap samples a spline into a table of parameter against time covered, and
 * GetConstantTime reads that table the other way round; a table holds only for the points it was
 * sampled from.
 */
#include "presentation/camera/splines/bezier_utility.h"

#include "presentation/camera/splines/bezier_spline.h"

#include <cmath>

namespace BezierUtility {

Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    t = base::Clamp01(t);
    const float r = 1 - t;
    return r * r * r * p0 + 3 * r * r * t * p1 + 3 * r * t * t * p2 + t * t * t * p3;
}

Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    return BezierSpline::GetCubicFirstDerivative(p0, p1, p2, p3, base::Clamp01(t));
}

List<ArcTimeLength> GetArcTimeLengthMap(const BezierSpline& spline)
{
    // With fewer than two keys there are no samples, and the map is the single entry {0, 0}, for
    // which GetConstantTime gives 0 below u = 1.
    const int samples = spline.CurveCount() * APPROXIMATION_INTERVALS;
    List<ArcTimeLength> map{{0, 0}};
    float previousTime = spline.GetControlPoint(0).x;
    for (int i = 1; i <= samples; ++i) {
        const float parameter = static_cast<float>(i) / static_cast<float>(samples);
        const float time = spline.Evaluate(parameter, false, false).x;
        map.Add({parameter, map.back().ArcLength + std::abs(time - previousTime)});
        previousTime = time;
    }
    return map;
}

float GetConstantTime(float u, const List<ArcTimeLength>& arcTimeLengthMap)
{
    if (u >= 1)
        return 1;
    if (u <= 0 || arcTimeLengthMap.IsEmpty() || arcTimeLengthMap.back().ArcLength == 0)
        return 0;

    const float target = arcTimeLengthMap.back().ArcLength * u;
    const auto before
        = std::ranges::adjacent_find(arcTimeLengthMap, [target](const ArcTimeLength& a, const ArcTimeLength& b) {
              return a.ArcLength <= target && target <= b.ArcLength;
          });
    if (before == arcTimeLengthMap.end())
        return 0;

    // Between the entries (0.2, 1) and (0.4, 3), a target of 2 gives the parameter 0.3.
    const auto after = std::next(before);
    return base::Lerp(before->ArcTime, after->ArcTime, base::InverseLerp(before->ArcLength, after->ArcLength, target));
}

Vec3 SnapToFrame(Vec3 point)
{
    point.x = std::floor(point.x * TARGET_FRAME_RATE + 0.5f) / TARGET_FRAME_RATE;
    return point;
}

}  // namespace BezierUtility
