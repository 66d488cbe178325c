/*
 * Turns knots into samples along the curve, each with its distance from the start. The constructor
 * fills the list once. `PointAt` searches it by distance, and `DirectionAt` takes the difference
 * of two such points.
 */
#include "engine/render/splines/spline.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int SamplesPerSpan = 16;

/// The Catmull-Rom curve from `from` to `to`.
Vec3 Between(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t)
{
    const Vec3 linear = to - before;
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cubic = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (linear + t * (square + t * cubic));
}

}  // namespace

Spline::Spline(const List<Vec3>& knots)
{
    if (knots.IsEmpty())
        return;
    // Indices past either end give the end knot again, so the first and last spans have four
    // points too.
    const auto knot = [&knots](int index) { return knots[std::clamp(index, 0, knots.Count() - 1)]; };
    for (int span = 0; span + 1 < knots.Count(); ++span) {
        for (int step = 0; step < SamplesPerSpan; ++step) {
            const float t = static_cast<float>(step) / SamplesPerSpan;
            AddSample(Between(knot(span - 1), knot(span), knot(span + 1), knot(span + 2), t));
        }
    }
    // The steps stop at t = 15/16, so the last knot is added by itself. A single knot gives one
    // sample and length 0.
    AddSample(knots.back());
}

void Spline::AddSample(Vec3 point)
{
    _samples.Add({point, _samples.IsEmpty() ? 0 : Length() + Distance(_samples.back().Point, point)});
}

Vec3 Spline::PointAt(float fraction) const
{
    if (_samples.IsEmpty())
        return {};
    const float distance = Clamp01(fraction) * Length();
    // Finds the first sample strictly beyond the distance, so the two samples blended below never
    // share one.
    const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::Distance);
    if (next == _samples.end())
        return _samples.back().Point;
    const Sample& last = *std::prev(next);
    return Lerp(last.Point, next->Point, base::InverseLerp(last.Distance, next->Distance, distance));
}

Vec3 Spline::DirectionAt(float fraction) const
{
    constexpr float Reach = 0.02f;
    return Normalized(PointAt(fraction + Reach) - PointAt(fraction - Reach));
}

}  // namespace engine
