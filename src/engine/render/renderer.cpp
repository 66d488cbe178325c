/*
 * Gathers the draws of the enabled renderers and looks after the materials of each. Enabling a
 * renderer adds it to one shared list and disabling takes it out; `CollectAll` walks that list for
 * a view and lets each renderer whose layer is seen add its draws, for which `MakeDraw` fills in
 * the common settings. Materials stay shared until `OwnMaterials` replaces them with copies.
 */
#include "engine/render/renderer.h"

#include "base/type.h"
#include "engine/scene/guarded.h"

namespace engine {

namespace {

List<Ref<Renderer>> enabledRenderers;

const DrawSource Renderers{Renderer::CollectAll};

}  // namespace

void Renderer::Describe(base::Type<Renderer>& type)
{
    type.Base<Component>()
        .Property("Materials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
        .Field("SortingOrder", &Renderer::SortingOrder);
}

void Renderer::CollectAll(const View& view, DrawList& draws)
{
    if (!view.Source)
        return;
    for (const Ref<Renderer>& renderer : enabledRenderers) {
        if (view.Sees(renderer->Object()->Layer()))
            Guarded("a renderer", renderer.Get(), [&] { renderer->Collect(view, draws); });
    }
}

void Renderer::OnEnabled()
{
    enabledRenderers.Add(this);
}

void Renderer::OnDisabled()
{
    enabledRenderers.Remove(this);
}

void Renderer::SetSharedMaterials(List<Ptr<Material>> materials)
{
    _materials = std::move(materials);
    // The new materials may be in use elsewhere, so the next `OwnMaterials` has to copy again.
    _ownsMaterials = false;
}

Ptr<Material> Renderer::SharedMaterial() const
{
    return _materials.IsEmpty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(Ptr<Material> material)
{
    SetSharedMaterials(material ? List<Ptr<Material>>{std::move(material)} : List<Ptr<Material>>());
}

const List<Ptr<Material>>& Renderer::OwnMaterials()
{
    // Sets the flag and tests its old value in one step, so only the first call after a set makes
    // copies. Empty entries stay empty.
    if (std::exchange(_ownsMaterials, true))
        return _materials;
    for (Ptr<Material>& material : _materials)
        material = material ? New<Material>(*material) : nullptr;
    return _materials;
}

Ptr<Material> Renderer::OwnMaterial()
{
    OwnMaterials();
    return SharedMaterial();
}

Draw Renderer::MakeDraw(const View& view, const TriangleBuffer& triangles) const
{
    return {.Triangles = &triangles,
        .Surface = SharedMaterial(),
        .SortingOrder = SortingOrder,
        .Distance = view.DistanceOf(Object()->Position())};
}

}  // namespace engine
