/*
 * Draws a mesh with one draw for each submesh that has a material at its index. A mesh without
 * bones is culled by its bounds; a jointed one is not, and its draws carry the bone matrices.
 * Bones are bound at creation and again when a draw finds that the mesh has changed, and binding
 * also moves the bone objects to the mesh's joints.
 */
#include "engine/render/mesh_renderer.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/assets/short_key.h"

namespace engine {

namespace {

const ShortKey ModelKey{"model", "MeshRenderer.Mesh"};

}  // namespace

void MeshRenderer::Describe(base::Type<MeshRenderer>& type)
{
    type.Base<Renderer>().Field("Mesh", &MeshRenderer::Mesh).AfterRead(&MeshRenderer::TakeMeshMaterials);
}

void MeshRenderer::TakeMeshMaterials()
{
    if (Mesh && SharedMaterials().IsEmpty())
        SetSharedMaterials(Mesh->Materials);
}

void MeshRenderer::OnCreated()
{
    if (Mesh)
        BindBones();
}

Bounds MeshRenderer::WorldBounds() const
{
    return (Mesh ? Mesh->LocalBounds() : Bounds()).Transformed(Object()->LocalToWorld());
}

void MeshRenderer::Collect(const View& view, DrawList& draws)
{
    if (!Mesh)
        return;
    // A jointed mesh may be anywhere but in its bounds.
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

void MeshRenderer::BindBones()
{
    _boundMesh = Mesh;
    // A missing bone keeps its place as an empty entry, so that indices here still match those in
    // `Mesh->Bones`.
    _bones = Mesh->Bones.Map([this](const Mesh::Bone& bone) {
        const Ref<SceneObject> object = bone.Name.empty() ? Object() : Object()->FindDescendant(bone.Name);
        if (!object)
            base::LogError("'{}' has no bone '{}' for the mesh '{}'", Object()->Path(), bone.Name, Mesh->Name);
        return object;
    });
    if (!_bones.IsEmpty())
        FitChildren(*Object(), {});
}

void MeshRenderer::FitChildren(const SceneObject& parent, Vec3 origin)
{
    for (const Ref<SceneObject>& child : parent.Children()) {
        // Joints are given in the mesh's space, so the parent's place is taken off: a joint at
        // height 1.4 under one at 1 gets the local height 0.4. The child is moved before the
        // descent, because its new position is part of the origin for its own children.
        if (const int index = _bones.IndexOf(child); index >= 0)
            child->SetLocalPosition(Mesh->Bones[index].Position - origin);
        FitChildren(*child, origin + child->LocalPosition());
    }
}

void MeshRenderer::SendPose()
{
    static const PropertyId Jointed = "JOINTED";
    static const PropertyId BoneMatrices = "_Bones";

    if (_boundMesh != Mesh.Get())
        BindBones();
    // A bone that is inactive or gone shrinks what it carries to nothing.
    std::vector<Mat4> matrices(_bones.size(), Mat4(0));
    for (int index = 0; index < _bones.Count(); ++index) {
        // Taking off the joint's rest position first puts a vertex in the bone's own space: one at
        // height 1.5 on a joint at 1.4 ends up 0.1 along the bone's up axis.
        if (const Ref<SceneObject>& bone = _bones[index]; bone && bone->IsActiveInHierarchy())
            matrices[index] = glm::translate(bone->LocalToWorld(), -Mesh->Bones[index].Position);
    }
    _pose.EnableKeyword(Jointed);
    _pose.SetMatrices(BoneMatrices, std::move(matrices));
}

}  // namespace engine
