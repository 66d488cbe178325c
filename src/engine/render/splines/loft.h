#pragma once

#include "engine/render/renderer.h"
#include "engine/render/triangle_buffer.h"

namespace engine {

/// Draws the `LoftStrip`s of its object along the path of its `LoftLayer`, the later strips over the earlier ones.
/// The mesh is made at the start, and again in every frame that ends with `Rebuild` set.
class Loft final : public Renderer {
public:
    static void Describe(base::Type<Loft>& type);

    /// In the object's own space.
    const TriangleBuffer& Triangles() const { return _triangles; }

    bool Rebuild = false;

private:
    void OnStarted() override { Build(); }
    void LateTick() override;
    void Collect(const View& view, DrawList& draws) override;
    void Build();

    TriangleBuffer _triangles;
};

}  // namespace engine
