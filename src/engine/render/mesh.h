#pragma once

#include "base/list.h"
#include "base/ptr.h"
#include "engine/render/material.h"
#include "engine/render/triangle_buffer.h"
#include "engine/scene/geometry.h"

#include <functional>
#include <span>

namespace engine {

/// Triangles in submeshes, each of which is drawn with a material of its own.
class Mesh : public base::Object {
public:
    /// As many as the shaders have room for.
    static constexpr int MaxBones = 32;

    /// A run of the indices.
    struct Submesh {
        int FirstIndex = 0;
        int IndexCount = 0;
    };

    /// An object that carries a part of a jointed mesh, and where it lies, unturned, in the pose of the vertices.
    struct Bone {
        /// Empty for the renderer's own object.
        std::string Name;
        Vec3 Position;
    };

    /// Loads the model that an asset id names, or reads one that is written in place.
    static Ptr<Mesh> FromJson(const base::Json& json);

    Mesh() = default;
    /// `build` runs when the geometry is first needed, which without a window is mostly never.
    explicit Mesh(std::function<void(Mesh&)> build);

    const std::vector<Vertex>& Vertices() const { return Triangles().Vertices(); }
    /// Also drops the submeshes.
    void SetVertices(std::vector<Vertex> vertices);
    /// Three indices a triangle, clockwise. Throws for an index that has no vertex.
    void AddSubmesh(std::span<const std::uint32_t> indices);

    const List<Submesh>& Submeshes() const;
    std::span<const std::uint32_t> IndicesOf(int submesh) const;
    const TriangleBuffer& Triangles() const;
    const Bounds& LocalBounds() const;

    std::string Name;
    /// A vertex follows the one that its `Extra.x` counts to.
    List<Bone> Bones;
    /// What tools bake with, and no shader reads. Each is empty, or has an entry for every vertex.
    std::vector<Vec2> LightmapUvs;
    std::vector<Vec4> Tangents;
    /// For a renderer that content gives no materials.
    List<Ptr<Material>> Materials;

private:
    void Build() const;

    mutable std::function<void(Mesh&)> _build;
    TriangleBuffer _triangles;
    List<Submesh> _submeshes;
    Bounds _bounds;
};

}  // namespace engine
