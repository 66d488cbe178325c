/*
 * Places tangents so that they obey the modes. EnforceMode is the way in: it refreshes the bounds
 * and hands a key to EnforceKey or a tangent to EnforceTangent, and a Mixed key hands on to its
 * two tangents. EnforceTangent may change the key's mode through SetPointMode, which comes back
 * here through EnforceMode. The placing methods read the keys at both ends of a segment, so these
 * must be in place first; they do not refresh the curve or the arc map, which is left to
 * UpdateAll.
 */
#include "presentation/camera/splines/bezier_spline.h"

using engine::Length;
using engine::Normalized;

namespace {

// How far in time tangents reach toward the neighbouring key.
constexpr float FlatReach = 0.33333f;
constexpr float FreeReach = 0.3333f;
constexpr float ShortestAutoReach = 0.2f;

/// How much more a neighbour's distance in time counts than its distance in value.
constexpr float TimeEmphasis = 60;

// Takes the ends in either order, as a left tangent's reaches are negative and the longer one is
// the smaller number.
float Between(float value, float oneEnd, float otherEnd)
{
    return base::Clamp(value, std::min(oneEnd, otherEnd), std::max(oneEnd, otherEnd));
}

float Share(float part, float other)
{
    const float total = std::abs(part) + std::abs(other);
    return total == 0 ? 0 : std::abs(part) / total;
}

/// How much of the way to both neighbours lies on one side.
float Pull(Vec3 toNeighbour, Vec3 toOther)
{
    return Length(Vec2(TimeEmphasis * Share(toNeighbour.x, toOther.x), Share(toNeighbour.y, toOther.y)));
}

/// A direction between the incoming and the outgoing one, nearer to that of the side with more weight.
Vec3 AutoDirection(Vec3 incoming, Vec3 outgoing, float previousWeight)
{
    // Both branches turn from the direction with the larger y toward the other, so the sign of the
    // angle is the same. A previousWeight of 1 gives the outgoing direction either way, and 0 the
    // incoming one.
    const bool bendsUp = outgoing.y > incoming.y;
    const float share = BezierSpline::QuadEaseInOut(bendsUp ? 1 - previousWeight : previousWeight);
    const Quat turn = engine::AngleAxis(-engine::Angle(incoming, outgoing) * share, engine::Axis::Forward);
    return Normalized(turn * (bendsUp ? outgoing : incoming));
}

Vec3 WithinAutoReach(Vec3 offset, Vec3 toNeighbour)
{
    // Holds the reach in time to between 0.2 and 0.3333 of the way, and scales the value with it
    // to keep the slope: with a neighbour at 1, an offset of (0.5, 0.3) becomes about (0.3333,
    // 0.2).
    const float time = Between(offset.x, ShortestAutoReach * toNeighbour.x, FreeReach * toNeighbour.x);
    return {time, offset.x == 0 ? 0 : offset.y * time / offset.x, 0};
}

}  // namespace

void BezierSpline::EnforceModesAll()
{
    for (const int key : KeyIndices())
        EnforceMode(key);
}

void BezierSpline::EnforceMode(int index)
{
    // A lone key has no tangents. The index test also catches the -1 or the index past the end
    // that a Mixed key at either end passes on.
    if (!Modes.HasIndex(index) || Modes.Count() == 1)
        return;

    UpdateSplineBounds();
    if (BezierUtility::IsKey(index))
        EnforceKey(index);
    else
        EnforceTangent(index);
}

void BezierSpline::EnforceKey(int key)
{
    switch (Modes[key]) {
    case PointMode::Auto:
        UpdateAutoMode(key, key - 1, key + 1);
        break;
    case PointMode::Free:
        UpdateFreeMode(key, key - 1, key + 1, false, false);
        break;
    case PointMode::Flat:
        PlaceFlatTangent(key - 1);
        PlaceFlatTangent(key + 1);
        break;
    case PointMode::Mixed:
        EnforceMode(key - 1);
        EnforceMode(key + 1);
        break;
    default:
        break;
    }
}

void BezierSpline::EnforceTangent(int tangent)
{
    const int key = KeyOfTangent(tangent);
    const bool isLeft = tangent < key;

    // Moving a tangent changes the mode of a key that is neither Free nor Mixed: Flat turns to
    // Free, the others to Broken. The key is then Free or Mixed, so the call that SetPointMode
    // makes back to EnforceMode does not reach this branch again.
    if (Modes[key] == PointMode::Free)
        UpdateFreeMode(key, key - 1, key + 1, isLeft, !isLeft);
    else if (Modes[key] != PointMode::Mixed)
        SetPointMode(key, Modes[key] == PointMode::Flat ? PointMode::Free : PointMode::Broken);
    else if (Modes[tangent] == PointMode::Auto)
        UpdateAutoMode(key, key - 1, key + 1);
    else if (Modes[tangent] == PointMode::Free)
        UpdateFreeMode(key, isLeft ? tangent : NoPoint, isLeft ? NoPoint : tangent, isLeft, !isLeft);
    else if (Modes[tangent] == PointMode::Linear)
        UpdateLinearMode(key, tangent);
}

void BezierSpline::PlaceFlatTangent(int tangent)
{
    if (!ValidatePoint(tangent))
        return;
    const Vec3 key = Points[KeyOfTangent(tangent)];
    Points[tangent] = key + Vec3(FlatReach * (FarKey(tangent).x - key.x), 0, 0);
}

void BezierSpline::UpdateFreeMode(int key, int leftTangent, int rightTangent, bool movingLeft, bool movingRight)
{
    // A tangent that is not the one being moved lines up with the other.
    const auto place = [&](int tangent, int leader) {
        if (ValidatePoint(tangent) && ValidatePoint(leader))
            PlaceFreeTangent(tangent, Points[leader] - Points[key]);
    };
    place(leftTangent, movingLeft ? leftTangent : rightTangent);
    place(rightTangent, movingRight ? rightTangent : leftTangent);
}

void BezierSpline::PlaceFreeTangent(int tangent, Vec3 direction)
{
    if (direction.x == 0)
        return;
    const Vec3 key = Points[KeyOfTangent(tangent)];
    // Scaling by time keeps the slope, and a leader on the other side is mirrored through the key:
    // with the far key 3 s later, a direction of (-0.5, 1) gives an offset of about (1, -2).
    Points[tangent] = key + direction * (FreeReach * (FarKey(tangent).x - key.x) / direction.x);
}

void BezierSpline::UpdateLinearMode(int key, int tangent)
{
    Points[tangent] = Points[tangent < key ? key - PointsPerKey : key + PointsPerKey];
}

void BezierSpline::UpdateAutoMode(int key, int leftTangent, int rightTangent)
{
    // Angles are measured with the spline scaled to a unit square, so that the value's unit does not matter.
    const Vec3 size = _splineBounds.size;
    // A spline with no extent on an axis is left unscaled there, to avoid dividing by 0.
    const Vec3 scale(size.x == 0 ? 1 : size.x, size.y == 0 ? 1 : size.y, 1);
    const auto toNeighbour = [&](int tangent) {
        return ValidatePoint(tangent) ? Vec3(Vec2(FarKey(tangent) - Points[key]), 0) / scale : Vec3();
    };
    const Vec3 toPrevious = toNeighbour(leftTangent);
    const Vec3 toNext = toNeighbour(rightTangent);
    const float previousPull = Pull(toPrevious, toNext);
    const float nextPull = Pull(toNext, toPrevious);
    if (previousPull + nextPull == 0)
        return;

    const bool hasLeft = ValidatePoint(leftTangent);
    const bool hasRight = ValidatePoint(rightTangent);
    // An end key borrows the direction of its one neighbour for the missing side, so the angle is
    // 0 and the tangent points straight at that neighbour.
    const Vec3 incoming = hasLeft ? -toPrevious : toNext;
    const Vec3 outgoing = hasRight ? toNext : -toPrevious;
    const float previousWeight = Share(previousPull, nextPull);
    const Vec3 direction = AutoDirection(Normalized(incoming), Normalized(outgoing), previousWeight);

    if (hasLeft) {
        const float length = 2 * Length(outgoing) * QuadEaseInOut(previousWeight);
        Points[leftTangent] = Points[key] + scale * WithinAutoReach(-direction * length, toPrevious);
    }
    if (hasRight) {
        const float length = 2 * Length(incoming) * QuadEaseInOut(1 - previousWeight);
        Points[rightTangent] = Points[key] + scale * WithinAutoReach(direction * length, toNext);
    }
}

void BezierSpline::EnforceTangentDistances()
{
    for (int key = 0; key + PointsPerKey < Points.Count(); key += PointsPerKey) {
        const Vec3 start = Points[key];
        const Vec3 end = Points[key + PointsPerKey];
        for (const int tangent : {key + 1, key + 2}) {
            // A segment whose tangents stay within its time does not run backwards in time; the
            // value is left free to overshoot.
            Points[tangent].x = Between(Points[tangent].x, start.x, end.x);
            Points[tangent].z = Between(Points[tangent].z, start.z, end.z);
        }
    }
}

void BezierSpline::SpaceOutTangentsFromKey(int key)
{
    if (ValidatePoint(key - 1))
        Points[key - 1] = {GetDefaultLeftTangentDist(key, key - 1), Points[key].y, 0};
    if (ValidatePoint(key + 1))
        Points[key + 1] = {GetDefaultRightTangentDist(key, key + 1), Points[key].y, 0};
    // The default reach of at least 0.1 s can pass the next key when keys are close, so it is cut
    // back here.
    EnforceTangentDistances();
}

float BezierSpline::GetDefaultLeftTangentDist(int key, int tangent) const
{
    return Points[key].x - DEFAULT_TANGENT_DIST * std::max(std::abs(Points[tangent].x - Points[key].x), 1.0f);
}

float BezierSpline::GetDefaultRightTangentDist(int key, int tangent) const
{
    return Points[key].x + DEFAULT_TANGENT_DIST * std::max(std::abs(Points[tangent].x - Points[key].x), 1.0f);
}

Vec3 BezierSpline::ClampTangentToKeyRadius(int i, Vec3 p) const
{
    const bool isLeft = i < KeyOfTangent(i);
    const Vec3 key = Points[KeyOfTangent(i)];
    p.x = isLeft ? std::min(p.x, key.x) : std::max(p.x, key.x);
    return LockTangentsToMinDistance ? key + Normalized(p - key) * MAX_TANGENT_DIST : p;
}
