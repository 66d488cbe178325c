/*
 * Reads JSON into one to three splines, one for each axis, and evaluates them as a vector. Read
 * turns the whole map into a list of WrittenKey and checks it, then Fill builds each spline from
 * that same list, taking the values for its axis. EvaluateToVector3 keeps the bounds and the time
 * of each axis between calls, so it changes the group.
 */
#include "presentation/camera/splines/curve_group.h"

#include "base/json.h"
#include "base/text.h"
#include "presentation/camera/super_cam_utility.h"

namespace {

using base::Json;
using PointMode = BezierSpline::PointMode;

constexpr std::array AxisNames{"X", "Y", "Z"};
constexpr std::array AxisColors{Color::Red, Color::Green, Color::Blue};

/// A key as content writes it: `1.5: [0, 4, -9]`, or `1.5 linear: ...` with the mode of the segment that leaves it.
struct WrittenKey {
    float ValueOn(int axis) const { return (Value.IsArray() ? Value[axis] : Value).AsFloat(); }

    float Time = 0;
    std::optional<PointMode> Leaving;
    Json Value;
};

WrittenKey ReadKey(std::string_view label, const Json& value)
{
    const std::vector<std::string> words = base::Split(label, ' ');
    const std::optional<float> time = base::ParseFloat(words[0]);
    const std::optional<PointMode> mode = words.size() == 2 ? ParseEnum<PointMode>(words[1]) : std::nullopt;
    // The test is !(>= 0) and not < 0, so that NaN is refused as well. The return below relies on
    // Fail not coming back, for it reads *time.
    if (!time || !(*time >= 0) || (words.size() > 1 && !mode))
        value.Fail("\"" + std::string(label) + "\" is not a time in seconds, with or without a tangent mode");
    return {*time, mode, value};
}

List<WrittenKey> ReadKeys(const Json& json)
{
    if (!json.IsObject())
        return {{.Value = json}};

    List<WrittenKey> keys;
    for (const auto& [label, value] : json.Members()) {
        keys.Add(ReadKey(label, value));
        if (keys.Count() > 1 && keys.back().Time <= keys[keys.Count() - 2].Time)
            value.Fail("the keys of a curve go in the order of their times");
        if (value.Size() != keys.front().Value.Size())
            value.Fail("the keys of a curve all have the same number of values");
    }
    return keys;
}

/// Whether the value keeps rising, or keeps falling, through the key.
bool RunsThrough(const List<WrittenKey>& keys, int index, int axis)
{
    if (index == 0 || index == keys.Count() - 1)
        return false;
    const float value = keys[index].ValueOn(axis);
    // Multiplies the step in by the step out: values 0, 4 and 9 give 4 * 5 = 20, while 0, 4 and 1
    // give 4 * -3 = -12. A level step gives 0 and so counts as a turning point.
    return (value - keys[index - 1].ValueOn(axis)) * (keys[index + 1].ValueOn(axis) - value) > 0;
}

void Fill(BezierSpline& spline, const List<WrittenKey>& keys, int axis)
{
    // All keys go in first, because adding one can renumber the points and enforces the modes
    // again; the written modes come last, to override Flat.
    for (const WrittenKey& key : keys)
        spline.AddKey({key.Time, key.ValueOn(axis), 0});

    // Coming to rest at the ends and at turning points keeps the camera from jerking and from overshooting.
    for (int index = 0; index < keys.Count(); ++index) {
        if (!RunsThrough(keys, index, axis))
            spline.SetPointMode(spline.GetIndexOfKeyFromTime(keys[index].Time), PointMode::Flat);
    }
    for (const WrittenKey& key : keys) {
        if (!key.Leaving)
            continue;
        const int point = spline.GetIndexOfKeyFromTime(key.Time);
        // The segment's two tangents are the key's right one and the next key's left one. After
        // the last key both indices lie outside, and SetPointMode ignores them.
        spline.SetPointMode(point + 1, *key.Leaving);
        spline.SetPointMode(point + 2, *key.Leaving);
    }
}

}  // namespace

CurveGroup CurveGroup::Read(std::string name, const Json& json, int defaultSplines)
{
    const List<WrittenKey> keys = ReadKeys(json);
    const bool hasVectors = !keys.IsEmpty() && keys.front().Value.IsArray();
    CurveGroup group(std::move(name), hasVectors ? static_cast<int>(keys.front().Value.Size()) : defaultSplines);
    for (int axis = 0; axis < group._splines.Count(); ++axis)
        Fill(group._splines[axis], keys, axis);
    return group;
}

// Holds the count to the axes that have a name and a colour, so a fourth written value gets no
// spline and Fill does not read it.
CurveGroup::CurveGroup(std::string name, int splines)
    : _name(std::move(name))
    , _splines(base::Clamp<int>(splines, 1, AxisNames.size()))
{
    for (int axis = 0; axis < _splines.Count(); ++axis) {
        _splines[axis].Initialize(AxisNames[axis]);
        _splines[axis].SplineColor = AxisColors[axis];
    }
}

void CurveGroup::ResetCurves()
{
    for (BezierSpline& spline : _splines)
        spline.Reset();
}

Vec3 CurveGroup::EvaluateToVector3(float t, float duration)
{
    // The first call always computes the bounds, as an empty optional differs from every duration.
    // TimePerAxis takes them, so this comes first.
    if (std::exchange(_lastDuration, duration) != duration)
        _totalBounds = SuperCamUtility::GetControlCurveBounds(_splines, duration);
    _timePerAxis = SuperCamUtility::TimePerAxis(t, _totalBounds, GetSpline(0), GetSpline(1), GetSpline(2));

    Vec3 value;
    for (int axis = 0; axis < _splines.Count(); ++axis)
        value[axis] = _splines[axis].Evaluate(_timePerAxis[axis], true, false).y;
    return value;
}
