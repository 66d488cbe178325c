/*
 * Evaluates a value over time from keys, and reads and writes such curves as JSON. `AddKey` keeps
 * the keys sorted with no two at the same time, and `Evaluate` relies on that for its binary
 * search. It first wraps the time into the curve's range, then blends the two keys around it with
 * `Hermite`. JSON may be a number, a name, a list of keys or an object; each form ends in the
 * constructor, which passes every key through `AddKey`.
 */
#include "engine/scene/curve.h"

#include "base/json.h"
#include "base/numbers.h"

#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using base::Json;

// An infinite slope marks a step; `Hermite` checks for it before calculating.
constexpr float Step = std::numeric_limits<float>::infinity();
// `ReadWrap` and `ToJson` convert between positions here and `Curve::Wrap`, so the order must
// match the enum.
constexpr std::array<std::string_view, 3> WrapNames{"clamp", "loop", "ping-pong"};

float Slope(const CurveKey& from, const CurveKey& to)
{
    // Keys at the same time would divide by zero, so their slope is 0.
    return from.Time == to.Time ? 0 : (to.Value - from.Value) / (to.Time - from.Time);
}

float Hermite(const CurveKey& from, const CurveKey& to, float time)
{
    // A step on either side of the span holds the earlier value until the next key's time.
    if (std::isinf(from.OutTangent) || std::isinf(to.InTangent))
        return from.Value;
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1 - t;
    // The tangents' share of the cubic, which is zero at both keys. From value 0 to 1 over one
    // second, with slopes 0 and 2, t = 0.5 gives 0.5 from the blend below and -0.25 from here:
    // 0.25 in all.
    const float bend = t * rest * span * (rest * from.OutTangent - t * to.InTangent);
    return base::LerpUnclamped(from.Value, to.Value, t * t * (3 - 2 * t)) + bend;
}

Curve NamedCurve(const Json& name)
{
    if (name == "linear")
        return Curve::Linear(0, 0, 1, 1);
    if (name == "ease")
        return Curve::EaseInOut(0, 0, 1, 1);
    if (name == "ease-in")
        return Curve({{0, 0}, {1, 1, 2, 2}});
    if (name == "ease-out")
        return Curve({{0, 0, 2, 2}, {1, 1}});
    name.Fail("a curve's name is linear, ease, ease-in or ease-out");
}

float ReadSlope(const Json& json)
{
    return json == "step" ? Step : json.AsFloat();
}

Json WriteSlope(float slope)
{
    return std::isinf(slope) ? Json("step") : Json(slope);
}

List<CurveKey> ReadKeys(const Json& json)
{
    List<CurveKey> keys;
    for (const Json& key : json.Items()) {
        // Bare numbers are spread evenly over 0 to 1: [0, 5, 10] gets times 0, 0.5 and 1. A lone
        // number is refused, since the divisor would be 0.
        if (key.IsNumber() && json.Size() > 1) {
            keys.Add({static_cast<float>(keys.size()) / static_cast<float>(json.Size() - 1), key.AsFloat()});
            continue;
        }
        if (!key.IsArray() || (key.Size() != 2 && key.Size() != 4))
            key.Fail("a curve's key is [time, value] or [time, value, in slope, out slope]");
        const Json::ItemList& parts = key.Items();
        keys.Add({parts[0].AsFloat(), parts[1].AsFloat()});
        if (parts.size() == 4) {
            keys.back().InTangent = ReadSlope(parts[2]);
            keys.back().OutTangent = ReadSlope(parts[3]);
        }
    }
    // `ShapeTangents` takes neighbours by index, so the keys must be in order of time before it
    // runs.
    keys.SortBy([](const CurveKey& key) { return key.Time; });
    return keys;
}

void ShapeTangents(List<CurveKey>& keys, const Json& shape)
{
    for (int i = 0; i < keys.Count(); ++i) {
        CurveKey& key = keys[i];
        // At either end the missing neighbour is the key itself. "linear" then gets slope 0 on the
        // outer side, and "smooth" uses the one span there is.
        const CurveKey& before = keys[std::max(i - 1, 0)];
        const CurveKey& after = keys[std::min(i + 1, keys.Count() - 1)];
        if (shape == "linear") {
            key.InTangent = Slope(before, key);
            key.OutTangent = Slope(key, after);
        } else if (shape == "smooth") {
            // For keys (0, 0), (1, 2) and (2, 2), the middle slope is (2 - 0) / (2 - 0) = 1.
            key.InTangent = key.OutTangent = Slope(before, after);
        } else if (shape == "step") {
            key.InTangent = key.OutTangent = Step;
        } else if (shape != "flat") {
            shape.Fail("a curve's tangents are flat, linear, smooth or step");
        }
    }
}

Curve::Wrap ReadWrap(const Json& name)
{
    const auto found = std::ranges::find(WrapNames, name.AsString());
    if (found == WrapNames.end())
        name.Fail("a curve's wrap is clamp, loop or ping-pong");
    return static_cast<Curve::Wrap>(found - WrapNames.begin());
}

Curve ReadLongForm(const Json& json)
{
    // Read ahead of the loop, so "tangents" may stand before "keys" in the object. Shapes other
    // than "flat" replace slopes given with the keys.
    List<CurveKey> keys = ReadKeys(json.At("keys"));
    Curve::Wrap wrap = Curve::Wrap::Clamp;
    for (const auto& [name, value] : json.Members()) {
        if (name == "tangents")
            ShapeTangents(keys, value);
        else if (name == "wrap")
            wrap = ReadWrap(value);
        else if (name != "keys")
            value.Fail("a curve has no field " + name);
    }
    Curve curve(keys);
    curve.SetWrap(wrap);
    return curve;
}

}  // namespace

Curve Curve::Constant(float value)
{
    return Linear(0, value, 1, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::FromJson(const Json& json)
{
    if (json.IsNumber())
        return Constant(json.AsFloat());
    if (json.IsString())
        return NamedCurve(json);
    return json.IsObject() ? ReadLongForm(json) : Curve(ReadKeys(json));
}

Curve::Curve(const List<CurveKey>& keys)
{
    for (const CurveKey& key : keys)
        AddKey(key);
}

float Curve::Evaluate(float time) const
{
    if (_keys.IsEmpty())
        return 0;
    time = Wrapped(time);
    // Finds the first key strictly later than the time. At exactly a key's time the span after it
    // is used, so a step changes value right on its key.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::Time);
    // Before the first key the curve holds that key's value, as it holds the last one's at and
    // after the end.
    if (next == _keys.begin())
        return next->Value;
    return next == _keys.end() ? _keys.back().Value : Hermite(next[-1], *next, time);
}

float Curve::StartTime() const
{
    return _keys.IsEmpty() ? 0 : _keys.front().Time;
}

float Curve::EndTime() const
{
    return _keys.IsEmpty() ? 0 : _keys.back().Time;
}

int Curve::AddKey(CurveKey key)
{
    const auto next = std::ranges::lower_bound(_keys, key.Time, {}, &CurveKey::Time);
    // NaN has no place in a sorted list, and a second key at the same time is refused; both return
    // -1 and leave the curve unchanged.
    if (std::isnan(key.Time) || (next != _keys.end() && next->Time == key.Time))
        return -1;
    const auto index = static_cast<int>(next - _keys.begin());
    _keys.Insert(index, key);
    return index;
}

Json Curve::ToJson() const
{
    Json keys = Json::Array();
    // Slopes are written out for each key, so reading the result back needs no "tangents" field.
    for (const CurveKey& key : _keys)
        keys.Add(Json::Array({key.Time, key.Value, WriteSlope(key.InTangent), WriteSlope(key.OutTangent)}));
    return Json::Object({{"keys", keys}, {"wrap", WrapNames[static_cast<size_t>(_wrap)]}});
}

float Curve::Wrapped(float time) const
{
    if (_wrap == Wrap::Clamp)
        return time;
    const auto fold = _wrap == Wrap::Loop ? base::Repeat : base::PingPong;
    // Folding counts from the first key. With keys from 2 to 5, time 6 is folded as 4 within a
    // length of 3, and the 2 is added back.
    return StartTime() + fold(time - StartTime(), EndTime() - StartTime());
}

}  // namespace engine
