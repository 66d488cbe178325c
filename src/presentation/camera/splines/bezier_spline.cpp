/*
 * Evaluates a spline of cubic segments whose keys and tangent points share one list, and derives
 * bounds, a display curve and an arc-length map from it. Neighbouring segments share a key, with
 * two tangent points between one key and the next. Evaluate turns a time from 0 to 1 into a
 * segment and a position within it, after an optional correction for constant speed.
 */
#include "presentation/camera/splines/bezier_spline.h"

#include <cmath>

namespace {

/// What the displayed curve shows on a side that has no tangent.
constexpr float NoTangentSlope = 90;

float DisplaySlope(Vec3 key, Vec3 tangent)
{
    const Vec3 direction = engine::Normalized(tangent - key);
    const Vec3 acrossForward = glm::cross(direction, engine::Axis::Forward);
    const Vec3 acrossUp = glm::cross(direction, engine::Axis::Up);
    return engine::Length(acrossForward) > engine::Length(acrossUp) ? acrossForward.z : acrossUp.z;
}

}  // namespace

float BezierSpline::QuadEaseInOut(float t)
{
    const float s = 2 * t;
    // The halves meet at 0.5 and mirror each other: 0.25 gives 0.125 and 0.75 gives 0.875.
    return s < 1 ? s * s / 2 : -((s - 1) * (s - 3) - 1) / 2;
}

float BezierSpline::CubicEaseInOut(float t)
{
    const float s = 2 * t;
    // Flatter at the ends than the quadratic form: 0.25 gives 0.0625 and 0.75 gives 0.9375.
    return s < 1 ? s * s * s / 2 : ((s - 2) * (s - 2) * (s - 2) + 2) / 2;
}

float BezierSpline::SineEaseInOut(float t)
{
    const float s = 2 * t;
    return s < 1 ? std::sin(s * base::Pi / 2) / 2 : -(std::cos((s - 1) * base::Pi / 2) - 2) / 2;
}

Vec3 BezierSpline::GetCubicFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    const float r = 1 - t;
    // At t = 0 only 3 * (p1 - p0) is left, and at t = 1 only 3 * (p3 - p2), so the tangent points
    // set the direction at the keys. The result is not normalized.
    return 3 * r * r * (p1 - p0) + 6 * r * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

Vec3 BezierSpline::GetQuadraticFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t)
{
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

Vec3 BezierSpline::GetClampedVectorX(Vec3 a, float clamp)
{
    // Scales y along with x to keep their ratio, and leaves z: (4, 2) clamped to 2 becomes (2, 1).
    // x must not be 0.
    return {clamp, clamp / (a.x / a.y), a.z};
}

Vec3 BezierSpline::GetClampedVectorY(Vec3 a, float clamp)
{
    return {clamp / (a.y / a.x), clamp, a.z};
}

engine::Bounds BezierSpline::CalculateBounds(const List<Vec3>& points)
{
    if (points.IsEmpty())
        return {};

    Vec3 min = points.front();
    Vec3 max;
    for (const Vec3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return engine::Bounds::FromCorners(min, max);
}

void BezierSpline::Initialize(std::string name)
{
    SplineName = std::move(name);
    _initialized = true;
    // Needed after the flag and name are set, to empty the lists and bring all derived values into
    // line with them.
    Reset();
}

void BezierSpline::Reset()
{
    Points.Clear();
    Modes.Clear();
    UpdateAll();
}

void BezierSpline::UpdateAll()
{
    EnforceTangentDistances();
    UpdateSplineBounds();
    UpdateAnimationCurve();
    UpdateArcTimeLengthMap();
}

void BezierSpline::UpdateSplineBounds()
{
    // Without a segment the bounds have no size. Otherwise they are built from the keys alone, so
    // a curve that its tangents pull outwards can leave them.
    if (CurveCount() == 0)
        _splineBounds = {GetControlPoint(0), {}};
    else
        _splineBounds = CalculateBounds(KeyIndices().Map([this](int key) { return Points[key]; }));
}

engine::Curve BezierSpline::ToAnimationCurve() const
{
    if (CurveCount() == 0)
        return {};

    return engine::Curve(KeyIndices().Map([this](int key) {
        // A key's tangents are its direct neighbours in the list. The first key has none before
        // it, so that side gets NoTangentSlope.
        const auto slopeTo = [&](int tangent) {
            return ValidatePoint(tangent) ? DisplaySlope(Points[key], Points[tangent]) : NoTangentSlope;
        };
        return engine::CurveKey{Points[key].x, Points[key].y, slopeTo(key - 1), slopeTo(key + 1)};
    }));
}

bool BezierSpline::IsConstantCurve(int key) const
{
    // Looks at the three points after the segment's first key, up to its end key: for key 3 these
    // are 4, 5 and 6. The mode of key 3 itself does not count.
    return IsMode(key + 1, PointMode::Constant) || IsMode(key + 2, PointMode::Constant)
        || IsMode(key + 3, PointMode::Constant);
}

Vec3 BezierSpline::Evaluate(float t, bool convertToConstantTime, bool ignoreConstantCurve) const
{
    if (CurveCount() == 0)
        return GetControlPoint(0);
    // The map covers the whole spline, so the time is converted before it is split into segments.
    if (convertToConstantTime)
        t = BezierUtility::GetConstantTime(t, ArcTimeLengthMap());

    const float position = base::Clamp01(t) * static_cast<float>(CurveCount());
    // With 3 segments, t = 0.5 gives position 1.5: segment 1, u = 0.5, key 3. At t = 1 the
    // position is 3, and the limit keeps segment 2 with u = 1, so nothing is read past the last
    // key.
    const int segment = std::min(base::ToInt(position), CurveCount() - 1);
    const float u = position - static_cast<float>(segment);
    const int key = segment * PointsPerKey;

    // A constant segment holds its first key throughout. u reaches 1 only at the end of the
    // spline, since an inner boundary already belongs to the next segment.
    if (!ignoreConstantCurve && IsConstantCurve(key))
        return Points[u >= 1 ? key + PointsPerKey : key];
    return BezierUtility::GetPoint(Points[key], Points[key + 1], Points[key + 2], Points[key + 3], u);
}

// `Points` is open to everyone, so the map may have been made for another number of segments.
const List<BezierUtility::ArcTimeLength>& BezierSpline::ArcTimeLengthMap() const
{
    // One entry for each interval and one more for the start. Only a changed number of segments
    // shows here; after points are merely moved, the map has to be renewed through UpdateAll.
    if (_arcTimeLengthMap.Count() != CurveCount() * BezierUtility::APPROXIMATION_INTERVALS + 1)
        _arcTimeLengthMap = BezierUtility::GetArcTimeLengthMap(*this);
    return _arcTimeLengthMap;
}

List<int> BezierSpline::KeyIndices() const
{
    List<int> keys;
    // Seven points give the keys 0, 3 and 6.
    for (int key = 0; key < Points.Count(); key += PointsPerKey)
        keys.Add(key);
    return keys;
}

Vec3 BezierSpline::FarKey(int tangent) const
{
    const int key = KeyOfTangent(tangent);
    // A tangent before its key looks back and one after it looks ahead: for key 3, tangent 2 leads
    // to key 0 and tangent 4 to key 6.
    return GetControlPoint(tangent < key ? key - PointsPerKey : key + PointsPerKey);
}
