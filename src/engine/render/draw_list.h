#pragma once

#include "base/ref.h"
#include "engine/render/material.h"
#include "engine/render/triangle_buffer.h"

namespace engine {

class Camera;

/// The point of view that draws are being gathered for.
struct View {
    bool Sees(int layer) const { return (CullingMask >> layer & 1) != 0; }
    /// How far a point lies in front of the viewer.
    float DistanceOf(Vec3 point) const { return glm::dot(point - Position, Forward); }
    /// False only for a box that is certainly out of sight.
    bool MaySee(const Bounds& box) const;

    /// Empty for the overlay, which is drawn after every camera, in screen pixels from the bottom-left corner.
    Ref<Camera> Source;
    int CullingMask = ~0;
    Mat4 ViewProjection{1};
    Vec3 Position;
    Vec3 Right = Axis::Right;
    Vec3 Up = Axis::Up;
    Vec3 Forward = Axis::Forward;
    glm::ivec2 Size{1, 1};
};

/// One draw call. What it points to must stay as it is until the view has been drawn.
struct Draw {
    const TriangleBuffer* Triangles = nullptr;
    int FirstIndex = 0;
    /// All the rest when negative.
    int IndexCount = -1;
    Ptr<Material> Surface{};
    /// Becomes `_MainTex`, when set.
    Ptr<Texture> MainTexture{};
    /// Values that override the material's.
    const ShaderValues* Values = nullptr;
    Mat4 Model{1};
    int SortingOrder = 0;
    float Distance = 0;
};

/// The draws of one view. Those that sort alike keep the order in which they were added.
using DrawList = std::vector<Draw>;

/// Lets a subsystem that is no `Renderer` add draws to every view, the overlay included. Define one at namespace scope:
///
///     const DrawSource Canvases{CollectCanvases};
struct DrawSource {
    using Collector = std::function<void(const View&, DrawList&)>;

    explicit DrawSource(Collector collect);
    static void CollectAll(const View& view, DrawList& draws);
};

}  // namespace engine
