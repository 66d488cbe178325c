#pragma once

#include "engine/render/splines/spline.h"
#include "engine/render/triangle_buffer.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"

namespace engine {

/// A simple layer of a loft: one cross-section, swept along the first part of the path.
class LoftStrip final : public Component {
public:
    struct SectionPoint {
        static void Describe(base::Type<SectionPoint>& type);

        /// To the right of the path, and above it.
        Vec2 At;
        engine::Color Color;
    };

    static void Describe(base::Type<LoftStrip>& type);

    void Sweep(const Spline& path, TriangleBuffer& triangles) const;

    /// From left to right.
    List<SectionPoint> Section;
    /// The fraction of the path that it covers.
    float PathLength = 1;
    /// The distance between two cross-sections.
    float Step = 1;
    /// The widths of successive cross-sections, as shares of the full one. They repeat, and a run of zeros is a gap.
    List<float> Widths{1};

private:
    void AddSection(const Spline& path, float distance, std::vector<Vertex>& vertices) const;
    float WidthAt(float distance) const;
};

}  // namespace engine
