/*
 * Merges meshes in two phases. `Batch` first goes through the lightmap indices in use, and for
 * each one appends the matching renderers to a Geometry, which becomes a new child object. The
 * sources are only noted in `renderersToRemove` on the way and destroyed at the end. Within a
 * Geometry, vertices and scales run in step, as do materials and strips, and the triangle indices
 * count from the geometry's first vertex.
 */
#include "presentation/render/utilities/mesh_batcher2.h"

#include "base/text.h"
#include "base/type.h"
#include "core/debug.h"
#include "presentation/render/utilities/lightmap_serializer.h"

using namespace engine;

REGISTER_TYPE(MeshBatcher2);

namespace {

/// Marks a mesh that is lit, but has no place in any atlas.
constexpr int LastLightmap = 255;

void Report(std::string_view line)
{
    QEL::Debug::Log(line);
}

// Moves the coordinates from the mesh's own 0 to 1 range into its part of the atlas. With scale
// (0.5, 0.5) and offset (0.25, 0), (1, 1) becomes (0.75, 0.5). An unlit source adds none.
void AppendLightmapUvs(MeshBatcher2::Geometry& geometry, const MeshRenderer& source)
{
    if (source.LightmapIndex == MeshRenderer::NoLightmap || source.LightmapIndex == LastLightmap)
        return;
    const Vec4 atlas = source.LightmapScaleOffset;
    for (const Vec2& uv : source.Mesh->LightmapUvs)
        geometry.lightmapUvs.push_back(uv * Vec2(atlas.x, atlas.y) + Vec2(atlas.z, atlas.w));
}

// `firstVertex` is the number of vertices already merged: with 100 of them, the source's index 2
// becomes 102.
void AppendTriangles(MeshBatcher2::Geometry& geometry, const MeshRenderer& source, std::uint32_t firstVertex)
{
    const MeshBatcher2::Materials& materials = source.SharedMaterials();
    for (int submesh = 0; submesh < materials.Count(); ++submesh) {
        if (!materials[submesh])
            continue;
        // A new material gets its strip at the same moment, so one index serves both lists. The
        // strip stays empty if no source has triangles for it.
        if (geometry.materials.AddUnique(materials[submesh]))
            geometry.strips.Add({});
        if (!source.Mesh->Submeshes().HasIndex(submesh))
            continue;

        const std::span<const std::uint32_t> own = source.Mesh->IndicesOf(submesh);
        MeshBatcher2::Indices indices(own.begin(), own.end());
        // A mirroring transform reverses the direction in which a triangle's corners run, so two
        // of them are swapped to keep the face turned the same way.
        if (MeshBatcher2::MeshIsFlipped(source))
            indices = MeshBatcher2::ReverseTriangleWinding(std::move(indices));
        MeshBatcher2::Indices& strip = geometry.strips[geometry.materials.IndexOf(materials[submesh])].strip;
        for (const std::uint32_t index : indices)
            strip.push_back(firstVertex + index);
    }
}

/// The directions in which u and v grow across a triangle; zero when its texture coordinates span no area.
std::pair<Vec3, Vec3> TextureDirections(const Vertex& a, const Vertex& b, const Vertex& c)
{
    const Vec3 edge1 = b.Position - a.Position;
    const Vec3 edge2 = c.Position - a.Position;
    const Vec2 uv1 = b.Uv - a.Uv;
    const Vec2 uv2 = c.Uv - a.Uv;
    // Twice the signed area in texture space, and the divisor below. With edges (1, 0, 0) and (0,
    // 1, 0) and texture steps (2, 0) and (0, 1) it is 2, which gives u = (0.5, 0, 0) and v = (0,
    // 1, 0).
    const float area = uv1.x * uv2.y - uv2.x * uv1.y;
    if (area == 0)
        return {};
    return {(edge1 * uv2.y - edge2 * uv1.y) / area, (edge2 * uv1.x - edge1 * uv2.x) / area};
}

}  // namespace

void MeshBatcher2::FindAndMerge(const Ref<SceneObject>& root)
{
    // The root's own name isn't tested. A group is batched before the walk goes below it, so an
    // outer group takes the meshes of a nested one first. The merged children have names without
    // "MergeGroup" and aren't taken for groups.
    for (const Ref<SceneObject>& child : root->Children()) {
        if (base::Contains(child->Name(), "MergeGroup"))
            child->GetOrAddComponent<MeshBatcher2>()->Batch();
        FindAndMerge(child);
    }
}

void MeshBatcher2::Batch()
{
    renderersToRemove.Clear();
    Report("BATCHING: " + Object()->Name());
    // Each index comes up once, so children made for one index don't match a later one and aren't
    // merged again.
    for (const int index : GetLightmapIndicies()) {
        if (index >= MeshRenderer::NoLightmap && index <= LastLightmap)
            BatchLightmapIndex(index);
    }
    for (const Ref<MeshRenderer>& source : renderersToRemove) {
        // Removing one source may destroy its whole object with others below it, so a later entry
        // can already be gone.
        if (source)
            RemoveSource(source);
    }
}

void MeshBatcher2::BatchLightmapIndex(int lightmapIndex)
{
    const Renderers renderers = RigidRenderers();
    Report(fmt::format("UNIQUE MATERIAL = {}", UniqueMaterialsForRenderers(renderers).Count()));

    Geometry geometry;
    for (const Ref<MeshRenderer>& source : RemoveDisabledRenderersAndNoneLightmap(renderers, lightmapIndex)) {
        if (!source->Mesh)
            break;
        // With 40000 vertices held, a mesh of 30000 would make 70000, so the 40000 are emitted
        // first and the mesh starts a new geometry. Meshes are not split.
        if (geometry.vertices.size() + source->Mesh->Vertices().size() > MaxVertices) {
            Report("VERT COUNT EXCEEDED..");
            Emit(std::exchange(geometry, {}), lightmapIndex);
        }
        // This must come before `AppendVertices`, as the vertex count is still the index of this
        // source's first vertex.
        AppendTriangles(geometry, *source, static_cast<std::uint32_t>(geometry.vertices.size()));
        AppendVertices(geometry, *source);
        AppendLightmapUvs(geometry, *source);
        renderersToRemove.AddUnique(source);
    }
    Emit(std::move(geometry), lightmapIndex);
}

MeshBatcher2::Renderers MeshBatcher2::RigidRenderers() const
{
    // A renderer without a mesh passes as rigid, and so can reach the loop in
    // `BatchLightmapIndex`.
    return GetComponentsInChildren<MeshRenderer>().FindAll(
        [](const Ref<MeshRenderer>& renderer) { return !renderer->Mesh || renderer->Mesh->Bones.IsEmpty(); });
}

List<int> MeshBatcher2::GetLightmapIndicies() const
{
    List<int> indices;
    for (const Ref<MeshRenderer>& renderer : RigidRenderers())
        indices.AddUnique(renderer->LightmapIndex);
    return indices;
}

MeshBatcher2::Renderers MeshBatcher2::RemoveDisabledRenderersAndNoneLightmap(
    const Renderers& renderers, int lightmapIndex)
{
    return renderers.FindAll([lightmapIndex](const Ref<MeshRenderer>& renderer) {
        return renderer->IsEnabled() && renderer->LightmapIndex == lightmapIndex;
    });
}

MeshBatcher2::Materials MeshBatcher2::UniqueMaterialsForRenderers(const Renderers& renderers)
{
    Materials materials;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        for (const Ptr<Material>& material : renderer->SharedMaterials()) {
            if (material)
                materials.AddUnique(material);
        }
    }
    return materials;
}

void MeshBatcher2::AppendVertices(Geometry& geometry, const MeshRenderer& source) const
{
    const SceneObject& from = *source.Object();
    const SceneObject& to = *Object();
    // Each vertex is a copy, so the source's mesh, which other objects may share, isn't changed.
    for (Vertex vertex : source.Mesh->Vertices()) {
        vertex.Position = Bake(from, to, vertex.Position);
        vertex.Normal = to.InverseTransformDirection(from.TransformDirection(vertex.Normal));
        geometry.vertices.push_back(vertex);
        geometry.scales.push_back(from.LocalScale());
    }
    // Every vertex has a colour here.
    Report(fmt::format("COL COUNT = {0} Vert Count = {0}", source.Mesh->Vertices().size()));
}

void MeshBatcher2::Emit(Geometry geometry, int lightmapIndex)
{
    const std::string name = fmt::format("MeshLightmapIndex_{}_{}", lightmapIndex, geometry.vertices.size());
    MakeMeshChild(name, std::move(geometry), lightmapIndex);
}

void MeshBatcher2::MakeMeshChild(const std::string& name, Geometry geometry, int lightmapIndex)
{
    const size_t vertexCount = geometry.vertices.size();
    Report(
        fmt::format("Vert count = {0}, Color count = {0}, submesh count = {1}", vertexCount, geometry.strips.Count()));

    const Ptr<Mesh> mesh = New<Mesh>();
    mesh->Name = name;
    mesh->SetVertices(std::move(geometry.vertices));
    // Coordinates are matched to vertices by position in the list. If one merged mesh brought too
    // few, the counts differ and the whole set is left out.
    if (geometry.lightmapUvs.size() == vertexCount)
        mesh->LightmapUvs = std::move(geometry.lightmapUvs);
    for (const MeshStrip& submesh : geometry.strips)
        mesh->AddSubmesh(submesh.strip);
    // Reads vertices and triangles back from the mesh, so both must be in place by now.
    calculateMeshTangents(*mesh, geometry.scales);

    const Ref<MeshRenderer> renderer = SceneObject::Create(name, Object())->AddComponent<MeshRenderer>();
    renderer->Mesh = mesh;
    renderer->SetSharedMaterials(std::move(geometry.materials));
    renderer->LightmapIndex = lightmapIndex;
    if (lightmapIndex == MeshRenderer::NoLightmap)
        return;
    const Ref<LightmapSerializer> serializer = renderer->GetOrAddComponent<LightmapSerializer>();
    serializer->lightmapIndex = lightmapIndex;
    serializer->lightmapOffset = {1, 1, 0, 0};  // The coordinates are already those of the atlas.
}

void MeshBatcher2::RemoveSource(const Ref<MeshRenderer>& source) const
{
    // The whole object goes only if every renderer on it and below it was merged, inactive ones
    // included. One disabled or skinned renderer there is enough to keep it, and then just the
    // component is removed. The batcher's own object stays, since the merged children hang below
    // it.
    const auto wasMerged
        = [this](const Ref<Renderer>& renderer) { return renderersToRemove.Contains(renderer.As<MeshRenderer>()); };
    if (source->Object() != Object() && source->GetComponentsInChildren<Renderer>(IncludeInactive).All(wasMerged))
        DestroyImmediate(source->Object());
    else
        DestroyImmediate(source);
}

bool MeshBatcher2::MeshIsFlipped(const MeshRenderer& renderer)
{
    // A scale of (-1, 1, 1) gives a negative determinant, but (-1, -1, 1) gives a positive one, as
    // two mirrorings amount to a rotation.
    return glm::determinant(glm::mat3(renderer.Object()->LocalToWorld())) < 0;
}

MeshBatcher2::Indices MeshBatcher2::ReverseTriangleWinding(Indices indices)
{
    // Turns 0, 1, 2, 3, 4, 5 into 0, 2, 1, 3, 5, 4.
    for (size_t first = 0; first + 2 < indices.size(); first += 3)
        std::swap(indices[first + 1], indices[first + 2]);
    return indices;
}

void MeshBatcher2::calculateMeshTangents(Mesh& mesh, std::span<const Vec3> scales)
{
    const std::vector<Vertex>& vertices = mesh.Vertices();
    const Indices& indices = mesh.Triangles().Indices();
    std::vector<Vec3> alongU(vertices.size());
    std::vector<Vec3> alongV(vertices.size());
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::span corners(&indices[first], 3);
        const auto [u, v] = TextureDirections(vertices[corners[0]], vertices[corners[1]], vertices[corners[2]]);
        for (const std::uint32_t corner : corners) {
            // Triangles that share a vertex add up here, which smooths the tangent across them.
            alongU[corner] += u;
            alongV[corner] += v;
        }
    }

    mesh.Tangents.clear();
    for (size_t index = 0; index < vertices.size(); ++index) {
        const Vec3 normal = Normalized(vertices[index].Normal);
        const Vec3 tangent = Normalized(ProjectOnPlane(alongU[index], normal));
        // The sign tells whether v runs against the cross product of normal and tangent, as it
        // does where a texture is mirrored.
        const bool isMirrored = glm::dot(glm::cross(normal, tangent), alongV[index]) < 0;
        // The tangent carries the source's scale, so its length need not be 1: (1, 0, 0) at scale
        // (2, 1, 1) is stored as (2, 0, 0).
        mesh.Tangents.emplace_back(tangent * scales[index], isMirrored ? -1 : 1);
    }
}

Vec3 MeshBatcher2::Bake(const SceneObject& source, const SceneObject& target, Vec3 point)
{
    return target.InverseTransformPoint(source.TransformPoint(point));
}
