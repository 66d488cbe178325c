#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh, each submesh with the material at the same index. The bones of a jointed mesh are the descendants of
/// those names. They are moved to the mesh's joints at the start, so that one skeleton serves figures of any build.
class MeshRenderer : public Renderer {
public:
    static constexpr int NoLightmap = -1;

    static void Describe(base::Type<MeshRenderer>& type);

    /// Of a jointed mesh, in its rest pose.
    Bounds WorldBounds() const;

    Ptr<engine::Mesh> Mesh;
    /// The atlas that a tool has baked its light into, and where in it: the scale in x and y, the offset in z and w.
    int LightmapIndex = NoLightmap;
    Vec4 LightmapScaleOffset{1, 1, 0, 0};

protected:
    void OnCreated() override;
    void Collect(const View& view, DrawList& draws) override;

private:
    void TakeMeshMaterials();
    void BindBones();
    /// `origin` is where the parent lies in the mesh's space.
    void FitChildren(const SceneObject& parent, Vec3 origin);
    void SendPose();

    Ref<engine::Mesh> _boundMesh;
    List<Ref<SceneObject>> _bones;
    ShaderValues _pose;
};

}  // namespace engine
