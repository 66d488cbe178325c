/*
 * Converts between seconds and whole frames at TARGET_FRAME_RATE, and works out how far each
 * axis's spline has run at a given moment. GetControlCurveBounds gives the time span over which
 * TimePerAxis spreads its normalized t; ProgressAt then measures the resulting seconds against
 * each spline's own bounds.
 */
#include "presentation/camera/super_cam_utility.h"

#include "presentation/camera/splines/bezier_spline.h"

namespace SuperCamUtility {
namespace {

constexpr float FrameSeconds = 1.0f / TARGET_FRAME_RATE;
constexpr float HalfFrameSeconds = FrameSeconds / 2;
/// The part of a frame by which rounding may leave a time short.
constexpr float FrameMargin = 1.0f / 60;
constexpr float ShortestSpline = 0.01f;

float ProgressAt(float seconds, const BezierSpline* spline)
{
    if (!spline)
        return 0;
    const engine::Bounds& bounds = spline->SplineBounds();
    // Tested before the division, so a spline of no length counts as finished from its only moment
    // on.
    if (seconds >= bounds.Max().x)
        return 1;
    // A spline 0.005 seconds long is measured against 0.01, so it gets no further than 0.5 before
    // the end test above makes it 1.
    return base::Clamp01((seconds - bounds.Min().x) / std::max(bounds.size.x, ShortestSpline));
}

}  // namespace

float TimePerFrame()
{
    return FrameSeconds;
}

float FrameToTime(int frame)
{
    return static_cast<float>(frame) * FrameSeconds;
}

int TimeToFrame(float time)
{
    return base::ToInt(time * TARGET_FRAME_RATE + FrameMargin);
}

float SnapTimeToFrame(float t, float d)
{
    // d limits the time before it is snapped: with d at 10.6 frames, a later t gives frame 11.
    return FrameToTime(TimeToFrame(base::Clamp(t, 0, d) + HalfFrameSeconds));
}

float NormalizeTime(float t, float d)
{
    // The sign is dropped and nothing is clamped: -1 of 4 gives 0.25, and 6 of 4 gives 1.5.
    return d == 0 ? 0 : std::abs(t / d);
}

engine::Bounds GetControlCurveBounds(const List<BezierSpline>& splines, float duration)
{
    // Starts from a real spline, so that default bounds do not widen the y range.
    engine::Bounds all = splines.IsEmpty() ? engine::Bounds() : splines.front().SplineBounds();
    for (const BezierSpline& spline : splines)
        all.Encapsulate(spline.SplineBounds());
    return engine::Bounds::FromCorners({0, all.Min().y, 0}, {duration, all.Max().y, 0});
}

Vec3 TimePerAxis(
    float t, const engine::Bounds& curveBounds, const BezierSpline* x, const BezierSpline* y, const BezierSpline* z)
{
    const float seconds = curveBounds.Min().x + curveBounds.size.x * t;
    return {ProgressAt(seconds, x), ProgressAt(seconds, y), ProgressAt(seconds, z)};
}

}  // namespace SuperCamUtility
