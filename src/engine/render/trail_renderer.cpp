/*
 * Records where the object has been as a queue of timed points. `LateTick` drops expired points
 * from the back and adds new ones at the front, and `Knots` passes them on with their ages.
 */
#include "engine/render/trail_renderer.h"

#include "base/type.h"

namespace engine {

void TrailRenderer::Describe(base::Type<TrailRenderer>& type)
{
    type.Base<RibbonRenderer>().Field("Emitting", &TrailRenderer::Emitting).Field("Lifetime", &TrailRenderer::Lifetime);
}

void TrailRenderer::OnEnabled()
{
    RibbonRenderer::OnEnabled();
    Clear();
}

void TrailRenderer::LateTick()
{
    constexpr float LeastStep = 0.01f;

    if (std::exchange(_wasEmitting, Emitting) != Emitting && Emitting)
        Clear();
    while (!_points.empty() && Time::Now() - _points.back().time >= Lifetime)
        _points.pop_back();
    const Vec3 position = Object()->Position();
    // An object at rest adds no points, so its trail runs out until the queue is empty.
    if (Emitting && Lifetime > 0 && (_points.empty() || Distance(_points.front().position, position) >= LeastStep))
        _points.push_front({position, Time::Now()});
}

List<RibbonRenderer::Knot> TrailRenderer::Knots() const
{
    // An age of 0.1 seconds in a lifetime of 0.5 becomes 0.2.
    List<Knot> knots;
    for (const Point& point : _points)
        knots.Add({point.position, base::InverseLerp(0, Lifetime, Time::Now() - point.time)});
    return knots;
}

}  // namespace engine
