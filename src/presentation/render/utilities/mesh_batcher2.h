#pragma once

#include "engine/render/mesh_renderer.h"

/// A tool for building scenes: merges the rigid meshes below its object into one child for each lightmap, with a
/// submesh for each material, and removes the sources.
class MeshBatcher2 : public Component {
public:
    using Renderers = List<Ref<engine::MeshRenderer>>;
    using Materials = List<Ptr<engine::Material>>;
    using Indices = std::vector<std::uint32_t>;

    /// The triangles of one material.
    struct MeshStrip {
        Indices strip;
    };

    /// A merged mesh in the making.
    struct Geometry {
        std::vector<engine::Vertex> vertices;
        /// For each vertex, the local scale of the object that it came from.
        std::vector<Vec3> scales;
        std::vector<Vec2> lightmapUvs;
        /// These two run in step.
        Materials materials;
        List<MeshStrip> strips;
    };

    /// A mesh that would grow past this goes on in another child.
    static constexpr size_t MaxVertices = 65000;

    /// Batches every descendant whose name contains "MergeGroup".
    static void FindAndMerge(const Ref<SceneObject>& root);

    static Renderers RemoveDisabledRenderersAndNoneLightmap(const Renderers& renderers, int lightmapIndex);
    static Materials UniqueMaterialsForRenderers(const Renderers& renderers);
    /// Whether its object is mirrored, which turns its faces inside out.
    static bool MeshIsFlipped(const engine::MeshRenderer& renderer);
    static Indices ReverseTriangleWinding(Indices indices);
    /// From the mesh's texture coordinates. `scales` has an entry for each vertex.
    static void calculateMeshTangents(engine::Mesh& mesh, std::span<const Vec3> scales);
    /// Carries a point from the source's space into the target's.
    static Vec3 Bake(const SceneObject& source, const SceneObject& target, Vec3 point);

    void Batch();
    /// Merges, but leaves the sources to `Batch`. It stops at a renderer that has no mesh.
    void BatchLightmapIndex(int lightmapIndex);
    /// In the order in which they are first seen.
    List<int> GetLightmapIndicies() const;
    void MakeMeshChild(const std::string& name, Geometry geometry, int lightmapIndex);

private:
    Renderers RigidRenderers() const;
    void AppendVertices(Geometry& geometry, const engine::MeshRenderer& source) const;
    void Emit(Geometry geometry, int lightmapIndex);
    void RemoveSource(const Ref<engine::MeshRenderer>& source) const;

    Renderers renderersToRemove;
};
