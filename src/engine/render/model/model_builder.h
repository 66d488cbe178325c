#pragma once

#include "engine/render/mesh.h"
#include "engine/render/model/polyhedron.h"
#include "engine/render/model/shape.h"

namespace engine {

/// Merges the shapes of a model into a mesh of two submeshes, the solid and the soft, and bakes its lights in.
/// A vertex's `Extra` is (bone, glow, sway, shine); `Extra2` is the baked light, or a halo's corner.
class ModelBuilder {
public:
    /// The mesh must have its bones already.
    static void Build(const Shape& root, Mesh& mesh);

private:
    /// One copy of a shape, in its place.
    struct Piece {
        const Shape& shape;
        Mat4 pose;
        bool mirrored;
        std::uint32_t seed;
    };

    /// The reach of a light, a shade, a patch of paint or a mound.
    struct Influence {
        const Shape& shape;
        Vec3 center;
        float range;
    };

    explicit ModelBuilder(const List<Mesh::Bone>& bones);

    void Expand(const Piece& outer);
    void AddSolid(const Piece& piece);
    void RaiseMounds(Polyhedron& field) const;
    void AddSmoothFaces(const Polyhedron& body, std::vector<Vertex> corners, const Piece& piece);
    void AddFlatFaces(const Polyhedron& body, const std::vector<Vertex>& corners, const Piece& piece);
    void AddSoft(const Piece& piece);
    void Bake(std::span<Vertex> vertices, const Bounds& bounds, const Shape& shape) const;
    Vec4 ExtraOf(const Piece& piece) const;

    const List<Mesh::Bone>& _bones;
    std::vector<Piece> _pieces;
    std::vector<Influence> _influences;
    std::vector<Influence> _mounds;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _solid;
    std::vector<std::uint32_t> _soft;
};

}  // namespace engine
