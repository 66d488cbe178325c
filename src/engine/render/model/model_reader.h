#pragma once

#include "base/json.h"
#include "engine/render/mesh.h"
#include "engine/render/model/shape.h"

namespace engine {

/// Reads a model, a mesh that is written as a list of simple shapes; docs/graphics.md has the format.
class ModelReader {
public:
    /// Throws, with file and line, for any mistake. The triangles are only made when the mesh is first drawn.
    static Ptr<Mesh> Read(const base::Json& model);

private:
    /// The `colors` in force, the outermost first: whoever uses a model has the last word on its colours.
    using Palettes = List<const base::Json*>;

    void ReadJoints(const base::Json& joints);
    Shape ReadShape(const base::Json& json, const Shape::Style& inherited, Palettes palettes, int depth) const;
    bool ReadStyle(std::string_view key, const base::Json& value, const Palettes& palettes, Shape::Style& style) const;
    static Color ReadColor(const base::Json& json, const Palettes& palettes);

    List<Mesh::Bone> _bones;
};

}  // namespace engine
