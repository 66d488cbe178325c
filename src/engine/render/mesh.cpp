/*
 * Holds geometry that may be built late: reading triangles, submeshes or bounds first runs a
 * pending build. Geometry is filled by SetVertices and then AddSubmesh, in that order, since new
 * vertices drop the submeshes and indices are checked against the vertices present.
 */
#include "engine/render/mesh.h"

#include "base/error.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/content.h"
#include "engine/render/model/model_reader.h"

namespace engine {

namespace {

Ptr<Mesh> ReadModel(const ContentFile& file)
{
    const Ptr<Mesh> mesh = ModelReader::Read(file.Yaml());
    mesh->Name = AssetKind::NameOf(file);
    return mesh;
}

const AssetKind Models{".model.yaml", ReadModel};

}  // namespace

Ptr<Mesh> Mesh::FromJson(const base::Json& json)
{
    return json.IsString() ? Content::Require<Mesh>(json) : ModelReader::Read(json);
}

Mesh::Mesh(std::function<void(Mesh&)> build)
    : _build(std::move(build))
{
}

void Mesh::Build() const
{
    // The function is taken out before it runs, so that reads of the mesh from inside it, such as
    // the check in AddSubmesh, do not start it again.
    if (_build)
        std::exchange(_build, nullptr)(const_cast<Mesh&>(*this));
}

void Mesh::SetVertices(std::vector<Vertex> vertices)
{
    Vec3 least = vertices.empty() ? Vec3() : vertices.front().Position;
    Vec3 greatest = least;
    for (const Vertex& vertex : vertices) {
        least = glm::min(least, vertex.Position);
        greatest = glm::max(greatest, vertex.Position);
    }
    _bounds = Bounds::FromCorners(least, greatest);
    // A build still pending would otherwise replace these vertices at the next read.
    _build = nullptr;
    _submeshes.Clear();
    _triangles.Clear();
    _triangles.EditVertices() = std::move(vertices);
}

void Mesh::AddSubmesh(std::span<const std::uint32_t> indices)
{
    if (!indices.empty() && std::ranges::max(indices) >= Vertices().size())
        throw base::Error(fmt::format("A triangle of the mesh '{}' names a vertex that it does not have", Name));
    // Recorded before the indices are appended, while the count is still the start of the new run:
    // after a first run of 6, the second starts at 6.
    _submeshes.Add({_triangles.IndexCount(), static_cast<int>(indices.size())});
    std::vector<std::uint32_t>& all = _triangles.EditIndices();
    all.insert(all.end(), indices.begin(), indices.end());
}

const List<Mesh::Submesh>& Mesh::Submeshes() const
{
    Build();
    return _submeshes;
}

std::span<const std::uint32_t> Mesh::IndicesOf(int submesh) const
{
    const Submesh& run = Submeshes()[submesh];
    return std::span(_triangles.Indices()).subspan(run.FirstIndex, run.IndexCount);
}

const TriangleBuffer& Mesh::Triangles() const
{
    Build();
    return _triangles;
}

const Bounds& Mesh::LocalBounds() const
{
    Build();
    return _bounds;
}

}  // namespace engine
