#pragma once

#include "platform/device/gpu.h"

#include <memory>

namespace engine {

using platform::gpu::Vertex;

/// Triangles as shaders take them. They are sent to the graphics device when first drawn after a change, so geometry
/// that stays the same costs nothing a frame. Front faces run clockwise.
class TriangleBuffer {
public:
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    int IndexCount() const { return static_cast<int>(_indices.size()); }

    std::vector<Vertex>& EditVertices();
    std::vector<std::uint32_t>& EditIndices();
    void Clear();
    /// The corners in clockwise order.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    /// Only with a window.
    platform::gpu::Buffer& OnDevice() const;

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    mutable bool _changed = true;
    mutable std::unique_ptr<platform::gpu::Buffer> _uploaded;
};

}  // namespace engine
