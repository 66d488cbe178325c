/*
 * Finds the graphics of one canvas under a screen point by meeting a ray with the plane of each.
 * The walk starts at the root canvas even for a nested one, so that masks and groups further up
 * count, and graphics owned by other canvases are skipped.
 */
#include "engine/ui/canvas_hit_tester.h"

#include "base/type.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

bool Admits(const Clip* clip, Vec3 point)
{
    return !clip || clip->Area.Contains(clip->Locate(point));
}

/// Where in the world the ray meets the graphic.
std::optional<Vec3> Touch(const Graphic& graphic, const Ray& ray)
{
    const SceneObject& object = *graphic.Object();
    const Vec3 scale = object.WorldScale();
    const std::optional<float> distance = ray.HitPlane(object.Position(), object.Forward());
    // A graphic scaled to zero has no inverse to map the point back into its rectangle.
    if (!distance || scale.x == 0 || scale.y == 0)
        return std::nullopt;
    const Vec3 point = ray.PointAt(*distance);
    const bool isInside = graphic.HitMargin.Grow(graphic.Area()).Contains(object.InverseTransformPoint(point));
    return isInside ? std::optional(point) : std::nullopt;
}

}  // namespace

REGISTER_TYPE(CanvasHitTester);

void CanvasHitTester::HitTest(Vec2 screenPoint, List<PointerHit>& hits) const
{
    const Canvas* own = GetComponent<Canvas>().Get();
    if (!own || !own->IsInView())
        return;
    // The areas read below depend on the layout, so it is brought up to date first.
    UpdateLayout();
    const Ref<Canvas> root = Canvas::RootOf(Object());
    const Ray ray = root->ScreenPointToRay(screenPoint);

    // The whole canvas counts as lying at one distance, so that its hits rank as its graphics are drawn.
    PointerHit hit;
    const Ref<Camera> camera = root->ViewCamera();
    hit.Camera = camera;
    hit.CameraDepth = camera ? camera->Depth : std::numeric_limits<float>::infinity();
    hit.Distance = camera ? camera->WorldToViewportPoint(root->Object()->Position()).z : 0;
    WalkCanvas(*root, [&](Graphic& graphic, const CanvasState& state) {
        // Counted before the filters: the third graphic visited has depth 3 even if the first two
        // take no hits, so testers on canvases of one root share one numbering.
        ++hit.Depth;
        if (state.Owner != own || !state.BlocksHits || !graphic.TakesHits || graphic.Additive)
            return;
        if (const std::optional<Vec3> point = Touch(graphic, ray);
            point && Admits(state.Box, *point) && Admits(state.Round, *point)) {
            hit.Object = graphic.Object();
            hit.SortOrder = state.SortingOrder;
            hit.WorldPosition = *point;
            hits.Add(hit);
        }
    });
}

}  // namespace engine
