#pragma once

#include "base/list.h"

namespace base {
class Json;
}

namespace engine {

/// A point of a curve with the slopes on both sides of it. An infinite slope makes a step.
struct CurveKey {
    bool operator==(const CurveKey&) const = default;

    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
};

/// A value over time, cubic between its keys. In content it is one of:
///
///     0.5                                  # constant
///     linear                               # 0 to 1 over 0 to 1; also ease-in, ease-out and ease
///     [0, 1, 0.5]                          # values spread evenly from 0 to 1
///     [[0, 0], [0.2, 1], [1, 0, -2, -2]]   # time, value, and the two slopes (flat when left out)
///     {keys: [[0, 0], [1, 1]], tangents: linear, wrap: loop}   # flat, linear, smooth, step; clamp, loop, ping-pong
class Curve {
public:
    /// What lies before the first key and after the last.
    enum class Wrap { Clamp, Loop, PingPong };

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve FromJson(const base::Json& json);

    Curve() = default;
    explicit Curve(const List<CurveKey>& keys);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    /// In the order of their times.
    const List<CurveKey>& Keys() const { return _keys; }
    int KeyCount() const { return _keys.Count(); }
    float StartTime() const;
    float EndTime() const;
    /// Returns the key's index, or -1 when there is a key at that time already.
    int AddKey(CurveKey key);
    void RemoveKey(int index) { _keys.RemoveAt(index); }
    void SetWrap(Wrap wrap) { _wrap = wrap; }

    base::Json ToJson() const;
    bool operator==(const Curve&) const = default;

private:
    float Wrapped(float time) const;

    List<CurveKey> _keys;
    Wrap _wrap = Wrap::Clamp;
};

}  // namespace engine
