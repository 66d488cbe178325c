/*
 * Edits the list of points and finds keys by time, box or nearness. AddKey, RemoveKey,
 * SetControlPoint and SetPointMode share one course: they change the points or modes, let
 * EnforceMode place the tangents again, and end with UpdateAll. Points and Modes change length
 * together, so one index serves both. The shift methods just copy entries, so InsertKey resizes
 * before it shifts right, and RemoveKey after it shifts left.
 */
#include "presentation/camera/splines/bezier_spline.h"

#include "base/log.h"

using BezierUtility::IsKey;

void BezierSpline::AddKey(Vec3 point, bool snapToFrame, bool overwritePrevious)
{
    if (point.x < 0) {
        base::LogWarning("Cannot add keys below a time of 0!");
        return;
    }
    // Snapping comes before the lookup, so that a time which rounds onto an existing key counts as
    // taken: 1.01 s becomes 1 s.
    if (snapToFrame)
        point = BezierUtility::SnapToFrame(point);

    const int taken = GetIndexOfKeyFromTime(point.x);
    if (taken == NoPoint) {
        InsertKey(point);
    } else if (overwritePrevious) {
        Points[taken] = point;
    } else {
        base::LogWarning("Cannot place a ket on top of another key!");
        return;
    }
    EnforceModesAll();
    UpdateAll();
}

void BezierSpline::InsertKey(Vec3 point)
{
    if (Points.IsEmpty()) {
        Points = {point};
        Modes = {PointMode::Auto};
        return;
    }

    // The number of earlier keys gives the place in time order: with keys at 0, 1 and 2 s, one at
    // 1.5 s goes to index 6, and places 5 to 7 are new.
    const int key = PointsPerKey * KeyIndices().Count([&](int other) { return Points[other].x < point.x; });
    // A new first or last key has one tangent, and brings a second for its neighbour.
    const int firstNew = base::Clamp(key - 1, 0, Points.Count());
    const int endOfNew = firstNew + PointsPerKey;
    Points.resize(Points.size() + PointsPerKey);
    Modes.resize(Points.size());
    ShiftPointsRight(firstNew);

    Points[key] = point;
    for (int index = firstNew; index < endOfNew; ++index) {
        Modes[index] = PointMode::Auto;
        if (!IsKey(index))
            PlaceDefaultTangent(index);
    }
}

void BezierSpline::PlaceDefaultTangent(int tangent)
{
    const Vec3 key = Points[KeyOfTangent(tangent)];
    const float gap = FarKey(tangent).x - key.x;
    const float reach = std::max(DEFAULT_TANGENT_DIST * std::abs(gap), DEFAULT_TANGENT_DIST);
    Points[tangent] = {key.x + base::Sign(gap) * reach, key.y, 0};
}

void BezierSpline::RemoveKey(int index)
{
    if (!ValidatePoint(index) || !IsKey(index))
        return;
    if (KeyCount() == 1) {
        Reset();
        return;
    }

    // A middle key is overwritten along with both its tangents. For the last key nothing moves,
    // and the resize drops it with the two tangents of its segment.
    ShiftPointsLeft(index);
    Points.resize(Points.size() - PointsPerKey);
    Modes.resize(Points.size());
    EnforceModesAll();
    UpdateAll();
}

void BezierSpline::ShiftPointsLeft(int start)
{
    for (int to = std::max(start - 1, 0); to + PointsPerKey < Points.Count(); ++to) {
        Points[to] = Points[to + PointsPerKey];
        Modes[to] = Modes[to + PointsPerKey];
    }
}

void BezierSpline::ShiftPointsRight(int start)
{
    // Runs from the back, since a forward copy would overwrite entries before they were moved.
    for (int from = Points.Count() - 1 - PointsPerKey; from >= start; --from) {
        Points[from + PointsPerKey] = Points[from];
        Modes[from + PointsPerKey] = Modes[from];
    }
}

void BezierSpline::SetControlPoint(int index, Vec3 point)
{
    const Vec3 previous = std::exchange(Points[index], point);
    if (IsKey(index)) {
        // A moved key changes the gaps to its neighbours too, so the modes are enforced on all
        // keys; a moved tangent concerns its own key alone.
        EnforceAdjacentTangentMove(index, point - previous);
        EnforceModesAll();
    } else {
        EnforceMode(index);
    }
    UpdateAll();
}

void BezierSpline::EnforceAdjacentTangentMove(int index, Vec3 delta)
{
    for (const int tangent : {index - 1, index + 1}) {
        if (ValidatePoint(tangent))
            Points[tangent] += delta;
    }
}

void BezierSpline::SetPointMode(int index, PointMode mode)
{
    if (!Modes.HasIndex(index))
        return;

    // On a key, Broken is stored as Mixed with Free tangents, so that each tangent follows its own
    // direction.
    const bool broken = mode == PointMode::Broken;
    Modes[index] = broken ? PointMode::Mixed : mode;
    if (IsKey(index)) {
        for (const int tangent : {index - 1, index + 1}) {
            if (Modes.HasIndex(tangent))
                Modes[tangent] = broken ? PointMode::Free : mode;
        }
    } else {
        Modes[KeyOfTangent(index)] = PointMode::Mixed;
    }
    EnforceMode(index);
    UpdateAll();
}

int BezierSpline::GetIndexOfKeyFromTime(float t) const
{
    // Compares exactly, so t must be the very time that was stored.
    for (const int key : KeyIndices()) {
        if (Points[key].x == t)
            return key;
    }
    return NoPoint;
}

List<int> BezierSpline::GetPointsInBounds(const engine::Bounds& bounds) const
{
    return KeyIndices().FindAll([&](int key) { return bounds.Contains(Points[key]); });
}

bool BezierSpline::WithinRange(Vec3 screenPosition) const
{
    return !Points.IsEmpty() && Points.front().x < screenPosition.x && screenPosition.x < Points.back().x;
}

Vec3 BezierSpline::ScreenToCurvePoint(Vec3 screenPosition) const
{
    if (!WithinRange(screenPosition))
        return {};
    // WithinRange has made sure that the last key lies later than the first, so the divisor is not
    // 0.
    const float parameter
        = engine::Distance(Points.front(), screenPosition) / engine::Distance(Points.front(), Points.back());
    return Evaluate(parameter, false, false);
}

int BezierSpline::ClosestPoint(Vec3 position, bool ignoreTangents, float min) const
{
    int closest = NoPoint;
    for (int index = 0; index < Points.Count(); index += ignoreTangents ? PointsPerKey : 1) {
        const float distance = engine::Distance(Points[index], position);
        if (distance < min) {
            min = distance;
            closest = index;
        }
    }
    return closest;
}
