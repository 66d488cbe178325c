/*
 * Copies the stored lightmap index and scale-offset onto the mesh renderer of the same object, at
 * the start and whenever `Refresh` is called; without a renderer it does nothing.
 */
#include "presentation/render/utilities/lightmap_serializer.h"

#include "base/type.h"
#include "engine/render/mesh_renderer.h"

REGISTER_TYPE(LightmapInitializer);

void LightmapSerializer::Describe(base::Type<LightmapSerializer>& type)
{
    type.Base<Component>()
        .Field("lightmapIndex", &LightmapSerializer::lightmapIndex)
        .Field("lightmapOffset", &LightmapSerializer::lightmapOffset);
}

void LightmapSerializer::Refresh()
{
    if (const Ref<engine::MeshRenderer> renderer = GetComponent<engine::MeshRenderer>()) {
        renderer->LightmapIndex = lightmapIndex;
        renderer->LightmapScaleOffset = lightmapOffset;
    }
}
