#include "engine/render/mesh_renderer.h"

#include "base/log.h"
#include "base/type.h"

namespace engine {

void MeshRenderer::Describe(base::Type<MeshRenderer>& type)
{
    type.Base<Renderer>().Field("Mesh", &MeshRenderer::Mesh);
}

Bounds MeshRenderer::WorldBounds()
{
    if (!Mesh)
        return {Object()->Position(), {}};
    Bounds bounds = Mesh->LocalBounds().Transformed(Object()->LocalToWorld());
    for (const Ref<SceneObject>& bone : Bones()) {
        if (bone)
            bounds.Encapsulate(Mesh->LocalBounds().Transformed(bone->LocalToWorld()));
    }
    return bounds;
}

void MeshRenderer::Collect(const View& view, DrawList& draws)
{
    if (!Mesh)
        return;
    // Posing a jointed mesh costs less than finding out whether it is in sight.
    const bool isJointed = !Mesh->Bones.IsEmpty();
    if (isJointed)
        SendPose();
    else if (!view.MaySee(WorldBounds()))
        return;

    Draw draw = MakeDraw(view, Mesh->Triangles());
    draw.Model = Object()->LocalToWorld();
    draw.Values = isJointed ? &_pose : nullptr;
    for (int index = 0; index < std::min(Mesh->Submeshes().Count(), SharedMaterials().Count()); ++index) {
        draw.FirstIndex = Mesh->Submeshes()[index].FirstIndex;
        draw.IndexCount = Mesh->Submeshes()[index].IndexCount;
        draw.Surface = SharedMaterials()[index];
        draws.push_back(draw);
    }
}

const List<Ref<SceneObject>>& MeshRenderer::Bones()
{
    if (_boundMesh != Mesh.Get()) {
        _boundMesh = Mesh;
        _bones = Mesh->Bones.Map([this](const std::string& name) { return FindBone(name); });
    }
    return _bones;
}

Ref<SceneObject> MeshRenderer::FindBone(const std::string& name) const
{
    Ref<SceneObject> bone = name.empty() ? Object() : Object()->FindDescendant(name);
    if (!bone && Object()->Parent())
        bone = Object()->Parent()->FindDescendant(name);
    if (!bone)
        base::LogError("'{}' has no bone '{}' for the mesh '{}'", Object()->Path(), name, Mesh->Name);
    return bone;
}

void MeshRenderer::SendPose()
{
    static const PropertyId Jointed = "JOINTED";
    static const PropertyId BoneMatrices = "_Bones";

    _pose.EnableKeyword(Jointed);
    _pose.SetMatrices(BoneMatrices, Bones().Map([](const Ref<SceneObject>& bone) {
        return bone && bone->IsActiveInHierarchy() ? bone->LocalToWorld() : Mat4(0);
    }));
}

}  // namespace engine
