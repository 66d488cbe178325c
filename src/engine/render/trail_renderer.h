#pragma once

#include "engine/render/ribbon_renderer.h"

#include <deque>

namespace engine {

/// A ribbon that follows its object and fades behind it. Width and colour run from the newest point to one that is
/// about to expire.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(base::Type<TrailRenderer>& type);

    int PointCount() const { return static_cast<int>(_points.size()); }
    void Clear() { _points.clear(); }

    /// While off, what is there fades. Switching it on again starts a new trail.
    bool Emitting = true;
    /// In seconds.
    float Lifetime = 0.5f;

protected:
    void OnEnabled() override;
    void LateTick() override;
    List<Knot> Knots() const override;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    /// The newest first.
    std::deque<Point> _points;
    bool _wasEmitting = false;
};

}  // namespace engine
