#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// A component that cameras draw while it is enabled and they see its object's layer.
class Renderer : public Component {
public:
    static void Describe(base::Type<Renderer>& type);

    /// Adds the draws of every enabled renderer that the view sees.
    static void CollectAll(const View& view, DrawList& draws);

    /// The materials as they are, which other renderers may use too.
    const List<Ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(List<Ptr<Material>> materials);
    /// The first, or none.
    Ptr<Material> SharedMaterial() const;
    /// An empty one leaves the renderer with nothing to draw.
    void SetSharedMaterial(Ptr<Material> material);

    /// Replaces the materials, once, with copies that belong to this renderer alone.
    const List<Ptr<Material>>& OwnMaterials();
    Ptr<Material> OwnMaterial();

    int SortingOrder = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void Collect(const View& view, DrawList& draws) = 0;
    /// A draw of the triangles, in world space, with this renderer's first material and its sorting order.
    Draw MakeDraw(const View& view, const TriangleBuffer& triangles) const;

private:
    List<Ptr<Material>> _materials;
    bool _ownsMaterials = false;
};

}  // namespace engine
