#pragma once

#include "presentation/camera/splines/bezier_spline.h"

/// One to three splines that give a number or a vector over the time of a camera sequence.
class CurveGroup {
public:
    /// Reads a value, or a map from seconds to values. Plain numbers fill `defaultSplines` splines alike.
    static CurveGroup Read(std::string name, const base::Json& json, int defaultSplines);

    /// With that many empty splines.
    CurveGroup(std::string name, int splines);

    const std::string& Name() const { return _name; }
    const List<BezierSpline>& Splines() const { return _splines; }
    /// Null past the last spline. Do not store it.
    BezierSpline* GetSpline(int index) { return _splines.HasIndex(index) ? &_splines[index] : nullptr; }
    void ResetCurves();

    /// At the fraction t of the duration. A spline holds its first and last key, and an empty or missing one gives 0.
    Vec3 EvaluateToVector3(float t, float duration);
    /// How far along its spline each axis was at the last evaluation.
    Vec3 TimePerAxis() const { return _timePerAxis; }

    /// Shown by a curve editor.
    bool Displayed = true;

private:
    std::string _name;
    List<BezierSpline> _splines;
    Vec3 _timePerAxis;
    engine::Bounds _totalBounds;
    std::optional<float> _lastDuration;
};
