#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/canvas_walk.h"

namespace engine {

/// Gathers what a root canvas shows in one view into one buffer. A draw call ends only where the texture, the
/// material or the sort order changes; graphics that are faded out, off screen or outside their masks are left out.
class CanvasBatch {
public:
    /// Adds the draws of every canvas that the view shows. With a window, each view does so by itself.
    static void CollectAll(const View& view, DrawList& draws);

private:
    CanvasBatch(const Canvas& root, const View& view, TriangleBuffer& triangles, DrawList& draws);

    void Add(Graphic& graphic, const CanvasState& state);
    /// The draw that a quad joins.
    Draw& DrawFor(const Quad& quad, const Ptr<Material>& material, int sortingOrder);

    const View& _view;
    TriangleBuffer& _triangles;
    DrawList& _draws;
    Draw _blank;
};

}  // namespace engine
