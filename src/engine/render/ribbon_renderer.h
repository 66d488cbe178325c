#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/curve.h"
#include "engine/scene/gradient.h"

namespace engine {

/// Draws a band through points, turned to face the viewer. Without a material it is a soft streak of light.
class RibbonRenderer : public Renderer {
public:
    static void Describe(base::Type<RibbonRenderer>& type);

    float Width = 0.2f;
    /// These two run from the first point, at 0, to the last, at 1.
    Curve WidthCurve = Curve::Constant(1);
    Gradient Colors;

protected:
    struct Knot {
        Vec3 Position;
        /// From 0 to 1.
        float Along = 0;
    };

    /// In world space.
    virtual List<Knot> Knots() const = 0;

private:
    void Collect(const View& view, DrawList& draws) final;

    TriangleBuffer _triangles;
};

}  // namespace engine
