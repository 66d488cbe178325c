/*
 * Builds one mesh from the strips on an object and draws it with the object's transform, so moving
 * the object needs no rebuild.
 */
#include "engine/render/splines/loft.h"

#include "base/type.h"
#include "engine/render/splines/loft_layer.h"
#include "engine/render/splines/loft_strip.h"

namespace engine {

void Loft::Describe(base::Type<Loft>& type)
{
    type.Base<Renderer>();
}

void Loft::LateTick()
{
    // Nothing here clears the flag: while it stays set, every tick builds again.
    if (Rebuild)
        Build();
}

void Loft::Build()
{
    // Cleared before the layer is looked up, so losing it leaves no old mesh.
    _triangles.Clear();
    const Ref<LoftLayer> layer = GetComponent<LoftLayer>();
    if (!layer)
        return;
    const Spline path = layer->Course();
    for (const Ref<LoftStrip>& strip : GetComponents<LoftStrip>())
        strip->Sweep(path, _triangles);
}

void Loft::Collect(const View& view, DrawList& draws)
{
    if (_triangles.IndexCount() == 0 || !SharedMaterial())
        return;
    Draw draw = MakeDraw(view, _triangles);
    draw.Model = Object()->LocalToWorld();
    draws.push_back(draw);
}

}  // namespace engine
