#pragma once

#include "base/enum.h"
#include "engine/scene/color.h"
#include "engine/scene/curve.h"
#include "engine/scene/geometry.h"
#include "presentation/camera/splines/bezier_utility.h"

#include <array>
#include <string>

/// A value over time as a chain of cubic Bezier segments: x is seconds and y the value.
/// `Points` runs key, its right tangent, the next key's left tangent, that key, and so on. Indices count these points.
class BezierSpline {
public:
    /// Where edits put the tangents. `Mixed` lets each tangent of a key follow its own mode; `Constant` makes a step.
    enum class PointMode { Auto, Free, Flat, Broken, Linear, Constant, Mixed };

    static constexpr float MAX_TANGENT_DIST = 1;
    static constexpr float MIN_TANGENT_DIST = 0;
    static constexpr float DEFAULT_TANGENT_DIST = 0.1f;
    /// By mode.
    static constexpr std::array<Color, 7> ModeColors{Color::White, Color::Yellow, Color::Cyan, Color::Green,
        Color::Magenta, Color::Black, Color{0.68f, 0.3f, 0.57f}};

    /// These take t from 0 to 1.
    static float QuadEaseInOut(float t);
    static float CubicEaseInOut(float t);
    static float SineEaseInOut(float t);
    static Vec3 GetCubicFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetQuadraticFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    /// The same direction in the plane, scaled to the given x or y.
    static Vec3 GetClampedVectorX(Vec3 a, float clamp);
    static Vec3 GetClampedVectorY(Vec3 a, float clamp);
    /// The box always reaches up to 0, on every axis.
    static engine::Bounds CalculateBounds(const List<Vec3>& points);

    void Initialize(std::string name);
    bool Initialized() const { return _initialized; }
    /// Removes every key.
    void Reset();

    /// Brings all that is derived from the points up to date. Every edit ends with it.
    void UpdateAll();
    void UpdateSplineBounds();
    void UpdateAnimationCurve() { Curve = ToAnimationCurve(); }
    void UpdateArcTimeLengthMap() { _arcTimeLengthMap = BezierUtility::GetArcTimeLengthMap(*this); }
    engine::Curve ToAnimationCurve() const;

    int ControlPointCount() const { return Points.Count(); }
    int CurveCount() const { return (Points.Count() - 1) / 3; }
    int KeyCount() const { return (Points.Count() + 2) / 3; }
    /// Of the keys alone.
    const engine::Bounds& SplineBounds() const { return _splineBounds; }

    bool ValidatePoint(int i) const { return Points.HasIndex(i); }
    /// Outside the spline: zero, and `Free`.
    Vec3 GetControlPoint(int index) const { return Points.HasIndex(index) ? Points[index] : Vec3(); }
    PointMode GetControlPointMode(int index) const { return Modes.HasIndex(index) ? Modes[index] : PointMode::Free; }
    bool IsMode(int key, PointMode mode) const { return Modes.HasIndex(key) && Modes[key] == mode; }
    /// Whether the segment that starts at the key is a step.
    bool IsConstantCurve(int key) const;

    /// t runs from 0 to 1: over the spline's time with `convertToConstantTime`, and evenly over its segments without.
    Vec3 Evaluate(float t, bool convertToConstantTime, bool ignoreConstantCurve) const;

    void AddKey(Vec3 point, bool snapToFrame = false, bool overwritePrevious = false);
    void RemoveKey(int index);
    /// A key takes its tangents along.
    void SetControlPoint(int index, Vec3 point);
    /// A key passes the mode on to its tangents, and a tangent makes its key `Mixed`.
    void SetPointMode(int index, PointMode mode);
    void EnforceAdjacentTangentMove(int index, Vec3 delta);
    /// These move the later points by one key's three places, and leave the number of points as it is.
    void ShiftPointsLeft(int start);
    void ShiftPointsRight(int start);

    /// Puts the tangents of the point's key where the modes want them.
    void EnforceMode(int index);
    void EnforceModesAll();
    /// No mode binds a tangent beyond what `EnforceMode` does.
    void EnforceTangentMode(int /*key*/, int /*tangent*/, PointMode /*mode*/) {}
    /// Keeps every tangent between the two keys of its segment.
    void EnforceTangentDistances();
    /// A tangent index outside the spline stands for "none".
    void UpdateAutoMode(int key, int leftTangent, int rightTangent);
    void UpdateFreeMode(int key, int leftTangent, int rightTangent, bool movingLeft, bool movingRight);
    void UpdateLinearMode(int key, int tangent);
    void SpaceOutTangentsFromKey(int key);
    /// The times at which `SpaceOutTangentsFromKey` puts the tangents.
    float GetDefaultLeftTangentDist(int key, int tangent) const;
    float GetDefaultRightTangentDist(int key, int tangent) const;
    /// Where tangent i may go when it is dragged to p.
    Vec3 ClampTangentToKeyRadius(int i, Vec3 p) const;

    bool IsKeyAvailable(float t) const { return GetIndexOfKeyFromTime(t) < 0; }
    /// -1 when no key lies exactly there.
    int GetIndexOfKeyFromTime(float t) const;
    /// The indices of the keys inside the box.
    List<int> GetPointsInBounds(const engine::Bounds& bounds) const;
    bool WithinRange(Vec3 screenPosition) const;
    Vec3 ScreenToCurvePoint(Vec3 screenPosition) const;
    /// The index of the nearest point that is closer than `min`, or -1.
    int ClosestPoint(Vec3 position, bool ignoreTangents, float min) const;

    List<Vec3> Points;
    /// One for each point.
    List<PointMode> Modes;
    /// Holds a dragged tangent at `MAX_TANGENT_DIST` from its key.
    bool LockTangentsToMinDistance = false;
    /// A likeness for display; it is never evaluated.
    engine::Curve Curve;
    Color SplineColor;
    std::string SplineName;

private:
    static constexpr int PointsPerKey = 3;
    static constexpr int NoPoint = -1;

    static int KeyOfTangent(int tangent) { return tangent % PointsPerKey == 1 ? tangent - 1 : tangent + 1; }

    const List<BezierUtility::ArcTimeLength>& ArcTimeLengthMap() const;
    List<int> KeyIndices() const;
    /// The key at the other end of the tangent's segment.
    Vec3 FarKey(int tangent) const;

    void InsertKey(Vec3 point);
    void PlaceDefaultTangent(int tangent);
    void EnforceKey(int key);
    void EnforceTangent(int tangent);
    void PlaceFlatTangent(int tangent);
    void PlaceFreeTangent(int tangent, Vec3 direction);

    engine::Bounds _splineBounds;
    bool _initialized = false;
    mutable List<BezierUtility::ArcTimeLength> _arcTimeLengthMap;
};

DESCRIBE_ENUM(BezierSpline::PointMode, Auto, Free, Flat, Broken, Linear, Constant, Mixed);
