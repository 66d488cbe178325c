#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh, each submesh with the material at the same index. The bones of a jointed mesh are looked for by name
/// below the object's parent, or below the object itself when they are its descendants.
class MeshRenderer : public Renderer {
public:
    static void Describe(base::Type<MeshRenderer>& type);

    /// Holds all that is drawn; generous for a jointed mesh.
    Bounds WorldBounds();

    Ptr<engine::Mesh> Mesh;

protected:
    void Collect(const View& view, DrawList& draws) override;

private:
    const List<Ref<SceneObject>>& Bones();
    Ref<SceneObject> FindBone(const std::string& name) const;
    void SendPose();

    Ref<engine::Mesh> _boundMesh;
    List<Ref<SceneObject>> _bones;
    ShaderValues _pose;
};

}  // namespace engine
