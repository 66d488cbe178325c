/*
 * Draws one debug ray for each vertex of the mesh on its object at every tick, and nothing when
 * the renderer or its mesh is absent.
 */
#include "presentation/render/utilities/debug_normals.h"

#include "base/type.h"
#include "core/debug.h"
#include "engine/render/mesh_renderer.h"

void DebugNormals::Describe(base::Type<DebugNormals>& type)
{
    type.Base<Component>().Field("col", &DebugNormals::col);
}

void DebugNormals::Tick()
{
    const Ref<engine::MeshRenderer> renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->Mesh)
        return;
    const Ref<SceneObject> object = Object();
    // Vertices are in the object's own space, but rays need world space.
    for (const engine::Vertex& vertex : renderer->Mesh->Vertices())
        QEL::Debug::DrawRay(object->TransformPoint(vertex.Position), object->TransformDirection(vertex.Normal), col);
}
